/*
 * Checks that the English and Russian texts cover the keys fixed in code and those derived from
 * the content. ListEntityKeys gathers the derived keys once, as they don't depend on the language,
 * and CheckTexts then looks up both groups in each language's file.
 */
#include "core/localization/localization_keys.h"
#include "core/localization/localization_manager.h"
#include "core/text/enum_keys.h"
#include "data/game_data/checks/checks.h"

namespace quarn {
namespace {

/// The keys that are made at run time, from ids and constants.
std::vector<std::string> ListEntityKeys(const GameDataProvider& data) {
  std::vector<std::string> keys;
  // A tower with the id "archer" needs "archer.name", and further down "archer.description" too.
  const auto addName = [&](const auto& entity) { keys.push_back(entity.Id + ".name"); };
  const auto addSection = [&](const ShopSectionEntity& section) {
    addName(section);
    std::ranges::for_each(section.ShopItems, addName);
  };

  std::ranges::for_each(data.Towers, addName);
  std::ranges::for_each(data.Mobs, addName);
  std::ranges::for_each(data.Items, addName);
  addName(data.Settings.CoopSettings.Purchase);
  std::ranges::for_each(data.ShopSections, addSection);
  // A section may be both here and in the table. Its keys are then listed twice, which only
  // repeats a lookup.
  for (const auto& schedule : data.Settings.ShopSettings.MainSchedule) {
    addSection(schedule.DefaultSection);
  }

  const auto& unlisted = data.Settings.TowerSettings.DescriptionIgnoreCharacteristics;
  for (const TowerEntity& tower : data.Towers) {
    keys.push_back(tower.Id + ".description");
    for (const auto& [type, value] : tower.Characteristics) {
      // Characteristics that the settings leave out of descriptions need no name for a tower's
      // sake.
      if (!Contains(unlisted, type)) keys.push_back(GetNameResource(type));
    }
  }
  return keys;
}

}  // namespace

void CheckTexts(const GameDataProvider& data, const IResources& resources) {
  const std::vector<std::string> entityKeys = ListEntityKeys(data);
  for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Russian}) {
    const Place place(GetPathForLanguage(language));
    const auto texts = LoadDictionary(resources, language);
    // Fail doesn't return, so `texts` can be dereferenced below.
    if (!texts) place.Fail("the file is missing, or isn't a JSON object of texts");

    const auto require = [&](std::string_view key) {
      const std::string* text = Find(*texts, key);
      // An empty text counts as missing.
      place.Require(text && !text->empty(), key, "missing");
    };
    std::ranges::for_each(LocalizationKeys::All, require);
    std::ranges::for_each(entityKeys, require);
  }
}

}  // namespace quarn
