#include "core/log/log_system.h"

#include <cstdio>
#include <exception>
#include <string>

namespace quarn {
namespace {

/// Unlike `fmt::print`, doesn't throw when the console has gone.
void WriteLine(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void ConsoleLog::Info(std::string_view message) {
  WriteLine(fmt::format("{}\n", message));
}

void ConsoleLog::Error(std::string_view message) {
  WriteLine(fmt::format("error: {}\n", message));
}

void LogSystem::Info(std::string_view message) {
  _console.Info(message);
  _crashReporter.AddLog(message);
}

void LogSystem::Error(std::string_view message) {
  _console.Error(message);
  try {
    _crashReporter.ReportNonFatal(message);
  } catch (const std::exception& failure) {
    _console.Error(fmt::format("error log exc:{}", failure.what()));
    try {
      _crashReporter.ReportNonFatal(failure.what());
    } catch (const std::exception&) {
      // The console has both lines; nothing is left to tell.
    }
  }
}

}  // namespace quarn
