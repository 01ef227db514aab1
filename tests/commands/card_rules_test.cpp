/*
 * Checks how cards turn their levels into crit power and how much experience they can take, on a
 * client whose game data a test may edit first. The crit test sets small tables of its own so that
 * the sum can be done by hand, while the experience test adds up the table it finds. Both start
 * from cards made by CreateTowerCard and then set the levels directly.
 */
#include <gmock/gmock.h>

#include "commands/cards/card_levels.h"
#include "support/test_client.h"

namespace quarn {
namespace {

// The result refers into the game data, which must outlive it. A missing quality throws, as there
// would be nothing to refer to.
const TowerEntity& AnyOf(const GameDataProvider& gameData, TowerQuality quality) {
  for (const TowerEntity& tower : gameData.Towers)
    if (tower.Quality == quality) return tower;
  throw std::logic_error("The shipped towers lack a quality");
}

TEST(CardRules, CritPowerGainsTheBonusOfEveryLevelACardHasClimbedAboveItsQualitysFirst) {
  TestClient client({.EditGameData = [](GameDataProvider& gameData) {
    TowerSettingsEntity& settings = gameData.Settings.TowerSettings;
    settings.BaseCritPower = 1;
    settings.AdditionalCrit = {{2, 0.1f}, {3, 0.2f}, {4, 0.4f}};
    settings.ExpMap[TowerQuality::Rare] = {{3, 5}, {4, 8}, {5, 12}};  // rare cards start at 3
  }});
  const GameDataProvider& gameData = client.GameData;
  const TowerSettingsEntity& settings = gameData.Settings.TowerSettings;
  PrivateOnlineContext& account = client.Data.Account;

  TowerModel common = CreateTowerCard(settings, AnyOf(gameData, TowerQuality::Common));
  common.Level = 3;
  TowerModel rare = CreateTowerCard(settings, AnyOf(gameData, TowerQuality::Rare));
  EXPECT_EQ(rare.Level, 3);
  rare.Level = 4;
  // The account gets copies, so the levels have to be set before this line.
  account.Towers = {common, rare};
  client.Commands.Cards.UpdateCritPower();
  // The common card has left levels 1 and 2, and so gained the bonuses of 2 and 3; the rare one
  // only that of 4.
  EXPECT_FLOAT_EQ(account.CritPower, 1 + 0.1f + 0.2f + 0.4f);

  account.Towers.clear();
  // With no cards the power falls from 1.7 to its base of 1: it is worked out anew and not added
  // to the last value.
  client.Commands.Cards.UpdateCritPower();
  EXPECT_FLOAT_EQ(account.CritPower, 1);
}

TEST(CardRules, ExperienceStopsWhereTheTopLevelWouldNeedNoMore) {
  TestClient client;
  const TowerSettingsEntity& settings = client.GameData.Settings.TowerSettings;
  TowerModel card = CreateTowerCard(settings, AnyOf(client.GameData, TowerQuality::Common));
  int total = 0;
  for (const auto& [level, exp] : settings.ExpMap.at(TowerQuality::Common)) total += exp;

  EXPECT_EQ(client.Commands.Cards.AddTowerExp(card, 3), 3);
  // The return value is the part that was taken: 3 are already in, so 3 of this gift are left
  // over.
  EXPECT_EQ(client.Commands.Cards.AddTowerExp(card, total), total - 3);
  EXPECT_EQ(client.Commands.Cards.AddTowerExp(card, 1), 0);
  EXPECT_EQ(card.Exp, total);
  EXPECT_EQ(card.TotalExp, total);

  // The table's last key is the last level that can be left, so the top level is one above it:
  // keys 3, 4 and 5 would make it 6.
  card.Level = settings.ExpMap.at(TowerQuality::Common).rbegin()->first + 1;
  EXPECT_TRUE(IsMaxLevel(settings, card));
  EXPECT_EQ(GetExpForNextLevel(settings, card), IntMax);
  EXPECT_FALSE(IsLevelUpAvailable(settings, card));
}

}  // namespace
}  // namespace quarn
