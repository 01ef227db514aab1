#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/device/resources.h"
#include "core/localization/system_language.h"

namespace quarn {

/// What is shown for a key that the current language lacks.
enum class UnknownKeyPolitics { DisplayEmptyString, DisplayKey, DisplayDefaultString };

/// Where the languages' files lie, and what stands in for a missing file or key.
struct LocalizationManagerSettings {
  std::string DefaultResourcesDirectory = "Localizations/";
  std::string DefaultResourceFileNameFormat = "Localization_{0}";
  SystemLanguage DefaultLanguage = SystemLanguage::Russian;
  quarn::UnknownKeyPolitics UnknownKeyPolitics = UnknownKeyPolitics::DisplayKey;
  bool TestMode = false;  // missing files and keys are error lines
  std::string DefaultString;
};

/// Neither the start language nor the default one has any texts.
struct LocalizationError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One language's texts, by key.
using LocalizationDictionary = std::map<std::string, std::string, std::less<>>;

std::string GetPathForLanguage(SystemLanguage language,
                               const LocalizationManagerSettings& settings = {});

/// None when the language has no file, or one that isn't a JSON object of texts.
std::optional<LocalizationDictionary> LoadDictionary(
    const IResources& resources, SystemLanguage language,
    const LocalizationManagerSettings& settings = {});

/// Every text that the player reads, in the current language.
class LocalizationManager {
 public:
  /// Starts in `startLanguage`, or else in the default language, or else without texts.
  explicit LocalizationManager(const IResources& resources,
                               SystemLanguage startLanguage = SystemLanguage::Russian,
                               LocalizationManagerSettings settings = {});

  /// A language without a readable file falls back as at the start. On a `LocalizationError` the
  /// texts stay as they are.
  void ChangeLanguage(SystemLanguage language);
  /// The language last asked for, at the start or since: its texts, or their fallback, are held.
  SystemLanguage Language() const { return _language; }

  std::string Get(std::string_view localizationKey) const;

 private:
  LocalizationDictionary LoadStartDictionary() const;
  std::string GetUnknownKeyString(std::string_view key) const;

  const IResources& _resources;
  SystemLanguage _startLanguage;
  SystemLanguage _language;
  LocalizationManagerSettings _settings;
  LocalizationDictionary _dictionary;
};

}  // namespace quarn
