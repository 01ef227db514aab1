/*
 * Breaks one thing at a time in a copy of the shipped data and checks that CheckGameData names the
 * place. A case is a change followed by ExpectFault, which runs the check and then restores the
 * data, so cases don't build on each other. The expected text is a part of the message: the table,
 * the record, the member and often the reason. Many cases lean on ids and rows of the shipped
 * data, so a change there can break them.
 */
#include <gmock/gmock.h>

#include "data/game_data/checks/checks.h"
#include "support/shipped_data.h"

namespace quarn {
namespace {

/// Each case spoils the shipped data in one way, and expects to be told where.
class GameDataChecks : public testing::Test {
 protected:
  /// Then mends the data for the next case.
  void ExpectFault(const std::string& message) {
    EXPECT_THAT([&] { CheckGameData(Data); },
                testing::ThrowsMessage<GameDataError>(testing::HasSubstr(message)));
    // Assigns into the same object, so the reference Settings stays bound. References to records
    // inside the tables shouldn't be held across this line.
    Data = ShippedGameData();
  }

  // Looks the record up anew on each call, because ExpectFault has replaced the tables since the
  // last one.
  TowerEntity& Arrow() { return *Data.Towers.Get("tower.arrow"); }
  MapEntity& Ford() { return *Data.Maps.Get("map.pvp.ford"); }
  WaveSegmentEntity& CoopSegment() { return Settings.WavesSettings.CoopWaveSegments.front(); }
  BotEntity& Lamb() { return *Data.Bots.Get("bot.lamb"); }

  GameDataProvider Data = ShippedGameData();
  // Refers into Data and must be declared after it.
  GlobalSettingsEntity& Settings = Data.Settings;
};

TEST_F(GameDataChecks, FindFaultsInTowers) {
  Arrow().Quality = TowerQuality::None;
  ExpectFault("Towers: tower.arrow: Quality: has no row");
  Arrow().Color.pop_back();
  ExpectFault("Towers: tower.arrow: Color");
  Arrow().Characteristics.erase(CharacteristicsType::AttackSpeed);
  ExpectFault("Towers: tower.arrow: Characteristics");
  Settings.TowerSettings.ExpMap[TowerQuality::Rare].erase(3);
  ExpectFault("Settings: TowerSettings: ExpMap: Rare: 3: missing");
  Settings.TowerSettings.LegendaryLevelUpPrices.erase(4);
  ExpectFault("Settings: TowerSettings: LegendaryLevelUpPrices: 4: missing");
}

TEST_F(GameDataChecks, FindFaultsInMaps) {
  // Shortens the last entry of Tiles by one, so it no longer matches the others.
  Ford().Tiles.back().pop_back();
  ExpectFault("Maps: map.pvp.ford: Tiles: the columns differ");
  // With the third step gone, step [1] is followed by what used to be the fourth, and its
  // Direction no longer leads there. The fault is therefore reported one place before the gap.
  Ford().Path.erase(Ford().Path.begin() + 2);
  ExpectFault("Maps: map.pvp.ford: Path: [1]: Direction");
  Ford().Path.front().X = -1;
  ExpectFault("Maps: map.pvp.ford: Path: [0]: isn't on a Path tile");
  Data.Maps = {};
  ExpectFault("Maps: BattleType: no map is for ClassicPvp");
}

TEST_F(GameDataChecks, FindFaultsInMobsAndWaves) {
  // The row names no WaveCount, which leaves it at 0.
  CoopSegment().WaveSegmentMobEntities.front() = {.Id = "row", .MobId = "mob.small"};
  ExpectFault("CoopWaveSegments: coop.0: WaveSegmentMobEntities: row: WaveCount: is 0, below 1");
  // The data has been restored, so this changes the shipped first row and not the one written
  // above.
  CoopSegment().WaveSegmentMobEntities.front().WaveCount = IntMax;
  ExpectFault("WaveCount: leaves no time");
  CoopSegment().AvailableBosses.clear();
  ExpectFault("coop.0: AvailableBosses: is empty");
  CoopSegment().AvailableBosses = {"mob.small"};
  ExpectFault(R"(coop.0: AvailableBosses: "mob.small" is no boss)");
  Data.WaveSegments.Add({.Id = "spare"});
  ExpectFault("Runtime/WaveSegments: spare: Duration");
  // Moving the row to 99 leaves a hole at 2, and the message names the missing level instead of
  // the odd one.
  Settings.MobHpSettings.Settings[2].Level = 99;
  ExpectFault("MobHpSettings: Settings: no row has the Level 2");
  Settings.MobHpSettings.Settings[1].HealthMap.erase(MobType::Huge);
  ExpectFault("MobHpSettings: Settings: [1]: HealthMap: Huge");
  // The speed table is emptied, but the fault is reported at the first mob whose type finds no
  // speed there.
  Settings.MobsSpeedSettings.Settings.clear();
  ExpectFault("Mobs: mob.small: Type: has no Speed");
}

TEST_F(GameDataChecks, FindFaultsInLootAndPrices) {
  Settings.CoopSettings.AdsLoot.Items = {{"item.soft", 5, 4}};
  ExpectFault("CoopSettings: AdsLoot: Items: [0]: MaxAmount: is 4, below 5");
  Settings.CoopSettings.AdsLoot.Towers = {{.IsTarget = true, .TowerId = "tower.peat"}};
  ExpectFault(R"(AdsLoot: Towers: [0]: TowerId: "tower.peat" names nothing)");
  // One line with neither a target tower nor a quality has nothing to draw from.
  Settings.CoopSettings.AdsLoot.Towers = {{}};
  ExpectFault("AdsLoot: Towers: [0]: AvailableQualities");
  // A price in real money needs the id of its purchase, which this cost doesn't have.
  Settings.CoopSettings.GameCost.Type = PriceType::InAppPurchase;
  ExpectFault("CoopSettings: GameCost: PurchaseId");
  // This price is worked out from the tower on offer, so the purchase must be marked as having
  // one.
  Settings.CoopSettings.Purchase.PriceGroup.Type = PriceType::BaseTowerSoftPrice;
  ExpectFault("CoopSettings: Purchase: IsTargetTower");
  Settings.BattleSettings.BaseBattleCurrency.IsBattleCurrency = false;
  ExpectFault("BattleSettings: BaseBattleCurrency: differs");
  // The second reward takes the id pass.1, which the first already has.
  Settings.BattlePassSettings.BattlePassRewards[1].Id = "pass.1";
  ExpectFault("BattlePassRewards: pass.1: Id: is given twice");
}

TEST_F(GameDataChecks, FindFaultsInPlayersAndBots) {
  // A deck has five places, and four towers can't fill it.
  Settings.StartGameSettings.InitialTowersDeck.resize(4);
  ExpectFault("StartGameSettings: InitialTowersDeck: holds too few");
  Settings.TutorialSettings.StackTowersIds = {"tower.death"};
  ExpectFault(R"(StackTowersIds: "tower.death" isn't in TowersSet)");
  Lamb().ActionWeights.clear();
  ExpectFault("Bots: bot.lamb: ActionWeights");
  Data.Bots = {};
  ExpectFault("Bots: IsDefault");
  Data.BotNicknames.emplace_back();
  ExpectFault("BotNicknames: has an empty line");
}

}  // namespace
}  // namespace quarn
