#pragma once

#include "core/device/clock.h"
#include "core/log/log_system.h"
#include "core/util/pinned.h"
#include "services/analytics/json_lines_file.h"

namespace quarn {

/// Stands in for the crash-reporting service: the log, non-fatal errors and custom keys become
/// JSON lines {"time": Unix ms, "call": "log" | "nonFatal" | "customKey", ...} in its file.
class LocalCrashReporter final : public ICrashReporter, Pinned {
 public:
  LocalCrashReporter(JsonLinesFile& file, const IClock& clock) : _file(file), _clock(clock) {}

  void AddLog(std::string_view message) override;
  void ReportNonFatal(std::string_view message) override;
  void SetCustomKey(std::string_view name, std::string_view value);

 private:
  JsonLinesFile& _file;
  const IClock& _clock;
};

}  // namespace quarn
