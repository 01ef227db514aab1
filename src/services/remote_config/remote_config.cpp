#include "services/remote_config/remote_config.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "core/files/read_text.h"
#include "core/log/log.h"

namespace quarn {
namespace {

// A value that reads as no boolean is false, as a configuration service reads it.
bool ToBool(const nlohmann::ordered_json& value) {
  if (value.is_boolean()) return value.get<bool>();
  return value.is_string() && (value.get_ref<const std::string&>() == "true" ||
                               value.get_ref<const std::string&>() == "1");
}

}  // namespace

// A file is always fresh, so the cache's age has no meaning here.
void FileRemoteConfig::Fetch(std::int64_t, std::function<void()> onDone) {
  _values.clear();
  if (!_path.empty()) {
    try {
      if (const auto text = ReadText(_path)) {
        const auto values = nlohmann::ordered_json::parse(*text);
        if (values.is_object()) {
          for (const auto& [key, value] : values.items()) _values[key] = ToBool(value);
        } else {
          Log::Info("[RemoteConfig] {} holds no object", _path.string());
        }
      }
    } catch (const std::exception& error) {
      Log::Info("[RemoteConfig] {} unreadable: {}", _path.string(), error.what());
    }
  }
  onDone();
}

std::optional<bool> FileRemoteConfig::GetBool(std::string_view key) const {
  const auto found = _values.find(std::string(key));
  if (found == _values.end()) return std::nullopt;
  return found->second;
}

}  // namespace quarn
