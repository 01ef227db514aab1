#include "services/crash_reports/local_crash_reporter.h"

#include <nlohmann/json.hpp>

namespace quarn {
namespace {

using Json = nlohmann::ordered_json;

// Log lines may hold any bytes: invalid UTF-8 is replaced rather than thrown on.
void Write(JsonLinesFile& file, const Json& line) {
  file.Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

void LocalCrashReporter::AddLog(std::string_view message) {
  Write(_file, {{"time", _clock.UtcNowMs()}, {"call", "log"}, {"message", message}});
}

void LocalCrashReporter::ReportNonFatal(std::string_view message) {
  Write(_file, {{"time", _clock.UtcNowMs()}, {"call", "nonFatal"}, {"message", message}});
}

void LocalCrashReporter::SetCustomKey(std::string_view name, std::string_view value) {
  Write(_file,
        {{"time", _clock.UtcNowMs()}, {"call", "customKey"}, {"name", name}, {"value", value}});
}

}  // namespace quarn
