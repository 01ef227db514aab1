#include "core/log/dev_settings.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "core/log/log.h"
#include "core/util/collections.h"

namespace quarn {
namespace {

bool Parse(std::string_view text, bool& flag) {
  flag = text != "false";
  return text.empty() || text == "true" || text == "false";
}

bool Parse(std::string_view text, int& number) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end();
}

void SetSwitch(DevSettings& settings, std::string_view text) {
  const std::string_view name = text.substr(0, text.find('='));
  const std::string_view value = text.substr(std::min(name.size() + 1, text.size()));
  if (!Contains(DevSettings::FieldNames, name)) {
    throw std::invalid_argument(fmt::format("Unknown developer switch '{}'. There are: {}", name,
                                            fmt::join(DevSettings::FieldNames, ", ")));
  }
  ForEachField(settings, [&](std::string_view fieldName, auto& field) {
    if (fieldName == name && !Parse(value, field)) {
      throw std::invalid_argument(fmt::format("'{}' is no value for {}", value, name));
    }
  });
}

}  // namespace

DevSettings ParseDevSettings(const std::vector<std::string>& switches) {
  DevSettings settings;
  for (const std::string& text : switches) SetSwitch(settings, text);
  if (settings.LogCommands || settings.LogCommandsWithDetails) {
    Log::Info("[DevSettings] Log all commands without 'IgnoreLog' flag");
  }
  return settings;
}

}  // namespace quarn
