#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace quarn {

/// Where log lines go.
class ILogSystem {
 public:
  virtual ~ILogSystem() = default;

  virtual void Info(std::string_view message) = 0;
  virtual void Error(std::string_view message) = 0;
};

/// The process's log, for any thread. Logging before `Init` throws `std::logic_error`.
class Log {
 public:
  /// Connects the log, replacing an earlier one, which it returns. Null changes nothing.
  static ILogSystem* Init(ILogSystem* logSystem);

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteInfo(fmt::format(format, std::forward<Args>(args)...));
  }

  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteError(fmt::format(format, std::forward<Args>(args)...));
  }

 private:
  static void WriteInfo(std::string_view message);
  static void WriteError(std::string_view message);
};

}  // namespace quarn
