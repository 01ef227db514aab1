/*
 * Checks each tower on its own, then the experience and price rows for the levels of each quality.
 * The halves depend on each other: CheckLevels sees only the qualities that ExpMap holds, and
 * CheckTower makes sure that ExpMap holds the quality of every tower.
 */
#include "core/util/enums.h"
#include "core/util/numbers.h"
#include "data/game_data/checks/checks.h"
#include "data/towers/tower_cards.h"

namespace quarn {
namespace {

void CheckTower(const TowerEntity& tower, const TowerSettingsEntity& settings) {
  const Place place = InFile("Towers")[tower.Id];
  place.Require(settings.ExpMap.contains(tower.Quality), "Quality",
                "has no row in the settings' ExpMap");
  place.Require(Count(tower.Color) == 4, "Color", "isn't four numbers");

  // A tower that isn't Active, or has no attack type, may go without an AttackSpeed.
  if (tower.Type == TowerType::Active && tower.AttackType != TowerAttackType::None) {
    place.Require(TryGet(tower.Characteristics, CharacteristicsType::AttackSpeed) > 0,
                  "Characteristics", "a tower that attacks needs an AttackSpeed");
  }
}

/// A quality's levels follow each other without a gap, and each has its price.
void CheckLevels(const GameDataProvider& data, TowerQuality quality,
                 const OrderedMap<int, int>& expByLevel) {
  const TowerSettingsEntity& settings = data.Settings.TowerSettings;
  const Place place = InFile("Settings")["TowerSettings"];
  const Place expPlace = place["ExpMap"][EnumName(quality)];
  if (expByLevel.empty()) expPlace.Fail("is empty");

  const bool isLegendary = quality == TowerQuality::Legendary;
  const auto& prices = isLegendary ? settings.LegendaryLevelUpPrices : settings.LevelUpPrices;
  const Place pricesPlace = place[isLegendary ? "LegendaryLevelUpPrices" : "LevelUpPrices"];

  // There must be as many consecutive levels as there are rows, starting from the quality's
  // minimum. With a minimum of 3, the rows 3, 4 and 6 fail at the third step, which asks for 5.
  // SaturatingAdd keeps a huge minimum from overflowing.
  for (int step = 0; step < Count(expByLevel); ++step) {
    const int level = SaturatingAdd(GetMinLevel(settings, quality), step);
    const std::string key = std::to_string(level);
    // Has to come before at(), so that a gap is reported with its path. The same goes for the
    // prices below.
    expPlace.Require(expByLevel.contains(level), key, "missing");
    expPlace.RequireAtLeast(1, key, expByLevel.at(level));
    pricesPlace.Require(prices.contains(level), key, "missing");
    CheckPriceGroup(data, prices.at(level), pricesPlace[key]);
  }
}

}  // namespace

void CheckTowers(const GameDataProvider& data) {
  const TowerSettingsEntity& settings = data.Settings.TowerSettings;
  for (const TowerEntity& tower : data.Towers) CheckTower(tower, settings);
  for (const auto& [quality, expByLevel] : settings.ExpMap) CheckLevels(data, quality, expByLevel);
}

}  // namespace quarn
