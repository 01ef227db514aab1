#include "core/localization/localization_manager.h"

#include <nlohmann/json.hpp>

#include "core/log/log.h"
#include "core/util/collections.h"
#include "core/util/enums.h"

namespace quarn {

std::string GetPathForLanguage(SystemLanguage language,
                               const LocalizationManagerSettings& settings) {
  std::string path = settings.DefaultResourcesDirectory;
  if (!path.ends_with('/') && !path.ends_with('\\')) path += '/';
  return path +
         fmt::format(fmt::runtime(settings.DefaultResourceFileNameFormat), EnumName(language));
}

std::optional<LocalizationDictionary> LoadDictionary(const IResources& resources,
                                                     SystemLanguage language,
                                                     const LocalizationManagerSettings& settings) {
  const auto text = resources.Load(GetPathForLanguage(language, settings));
  if (!text) return std::nullopt;
  try {
    return nlohmann::json::parse(*text).get<LocalizationDictionary>();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

LocalizationManager::LocalizationManager(const IResources& resources, SystemLanguage startLanguage,
                                         LocalizationManagerSettings settings)
    : _resources(resources),
      _startLanguage(startLanguage),
      _language(startLanguage),
      _settings(std::move(settings)) {
  try {
    _dictionary = LoadStartDictionary();
  } catch (const LocalizationError& failure) {
    if (_settings.TestMode) Log::Error("[Localization Manager]: {}", failure.what());
  }
}

void LocalizationManager::ChangeLanguage(SystemLanguage language) {
  auto dictionary = LoadDictionary(_resources, language, _settings);
  _dictionary = dictionary ? std::move(*dictionary) : LoadStartDictionary();
  _language = language;
}

std::string LocalizationManager::Get(std::string_view localizationKey) const {
  if (const std::string* text = Find(_dictionary, localizationKey)) return *text;
  if (_settings.TestMode) {
    Log::Error("[Localization Manager]: Unable to find key '{}'.", localizationKey);
  }
  return GetUnknownKeyString(localizationKey);
}

LocalizationDictionary LocalizationManager::LoadStartDictionary() const {
  for (const SystemLanguage language : {_startLanguage, _settings.DefaultLanguage}) {
    auto dictionary = LoadDictionary(_resources, language, _settings);
    if (dictionary && !dictionary->empty()) return std::move(*dictionary);
    if (_startLanguage == _settings.DefaultLanguage) return {};
  }
  throw LocalizationError("Unable to find storage for localization.");
}

std::string LocalizationManager::GetUnknownKeyString(std::string_view key) const {
  switch (_settings.UnknownKeyPolitics) {
    case UnknownKeyPolitics::DisplayEmptyString:
      return {};
    case UnknownKeyPolitics::DisplayKey:
      return std::string(key);
    case UnknownKeyPolitics::DisplayDefaultString:
      return _settings.DefaultString;
  }
  throw std::invalid_argument(
      fmt::format("Unknown UnknownKeyPolitics '{}'", ToNumber(_settings.UnknownKeyPolitics)));
}

}  // namespace quarn
