#pragma once

#include <string>
#include <vector>

#include "core/log/log.h"
#include "core/util/pinned.h"

namespace quarn {

/// Collects the log for as long as it lives. Without one, an error line fails the running test.
class LogCapture final : public ILogSystem, Pinned {
 public:
  LogCapture() : _previous(Log::Init(this)) {}
  ~LogCapture() override { Log::Init(_previous); }

  void Info(std::string_view message) override;
  void Error(std::string_view message) override;

  std::vector<std::string> Infos;
  std::vector<std::string> Errors;

 private:
  ILogSystem* _previous;
};

}  // namespace quarn
