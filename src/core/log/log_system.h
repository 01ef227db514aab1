#pragma once

#include <string_view>

#include "core/log/log.h"

namespace quarn {

/// The outside service that collects a device's log and its non-fatal errors.
class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;

  virtual void AddLog(std::string_view message) = 0;
  virtual void ReportNonFatal(std::string_view message) = 0;
};

/// Writes every line to standard error.
class ConsoleLog : public ILogSystem {
 public:
  void Info(std::string_view message) override;
  void Error(std::string_view message) override;
};

/// The console of a tool whose own output matters more than the game's chatter.
class ErrorsOnlyLog final : public ConsoleLog {
 public:
  void Info(std::string_view) override {}
};

/// The game's log: every line goes to the console and to the crash reporter.
class LogSystem final : public ILogSystem {
 public:
  LogSystem(ILogSystem& console, ICrashReporter& crashReporter)
      : _console(console), _crashReporter(crashReporter) {}

  void Info(std::string_view message) override;
  void Error(std::string_view message) override;

 private:
  ILogSystem& _console;
  ICrashReporter& _crashReporter;
};

}  // namespace quarn
