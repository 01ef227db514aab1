/*
 * Holds the shipped game data to rules that a whole game needs, all read from one loaded set that
 * ShippedGameData returns. Some tests compare exact totals, others walk a table and check each
 * row, and a few add up what a player pays or receives. Most tests take a table or a settings
 * block from the shared fixture, while the last loads both dictionaries itself. Nothing here
 * changes the data, so the tests may run in any order.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/localization/localization_manager.h"
#include "core/text/symbols.h"
#include "core/util/enums.h"
#include "support/shipped_data.h"

// What makes the content a whole game, beyond what the loader insists on.

namespace quarn {
namespace {

class ShippedContent : public testing::Test {
 protected:
  const GameDataProvider& Data = ShippedGameData();
  // Initialised from Data, so it has to stay declared after it.
  const GlobalSettingsEntity& Settings = Data.Settings;
};

/// Every constant but `None` is some entity's.
template <class Entity, class Enum>
void ExpectEveryConstantUsed(const Repository<Entity>& table, Enum Entity::*member) {
  // Walks the numbers up from 0 and stops at the first one that isn't defined. The constants must
  // therefore follow each other without a gap, or those behind the gap go unchecked.
  for (Enum value{}; IsDefined(value); value = Enum{ToNumber(value) + 1}) {
    EXPECT_TRUE(EnumName(value) == "None" || FindBy(table, member, value)) << EnumName(value);
  }
}

TEST_F(ShippedContent, UsesEveryKindOfTowerAndMob) {
  EXPECT_EQ(Count(Data.Towers), 28);
  ExpectEveryConstantUsed(Data.Towers, &TowerEntity::Quality);
  ExpectEveryConstantUsed(Data.Towers, &TowerEntity::AttackType);
  ExpectEveryConstantUsed(Data.Towers, &TowerEntity::AttackVisualType);
  ExpectEveryConstantUsed(Data.Towers, &TowerEntity::SelectEnemyType);
  ExpectEveryConstantUsed(Data.Mobs, &MobEntity::Type);

  // None goes in by hand, because no tower has to list it for the count below to come out.
  std::set effects{TowerEffect::None};
  for (const TowerEntity& tower : Data.Towers) {
    effects.insert(tower.Effects.begin(), tower.Effects.end());
  }
  // With effects numbered from 0, the last one's number plus 1 is how many there are. An effect
  // added behind RandomStackChameleon has to take its place here.
  EXPECT_EQ(Count(effects), ToNumber(TowerEffect::RandomStackChameleon) + 1);
}

TEST_F(ShippedContent, HasEnoughOfEverything) {
  EXPECT_GE(std::ranges::count(Data.Maps, BattleType::ClassicPvp, &MapEntity::BattleType), 2);
  EXPECT_GE(Count(Data.Bots), 5);
  EXPECT_EQ(Count(Settings.BattlePassSettings.BattlePassRewards), 30);

  const WavesSettingsEntity& waves = Settings.WavesSettings;
  for (const auto& segments : {waves.WaveSegments, waves.CoopWaveSegments}) {
    EXPECT_GE(Count(segments), 8);
    // Equal neighbours pass: boss health may stay level from one segment to the next but not drop.
    EXPECT_TRUE(std::ranges::is_sorted(segments, {}, &WaveSegmentEntity::BossBaseHealth));
  }
}

TEST_F(ShippedContent, CoopPathsEndAlongTheRowThatPartnersShare) {
  for (const MapEntity& map : Data.Maps) {
    if (map.BattleType != BattleType::ClassicCoop) continue;
    // Rows count from 0, so Height() - 1 is the last. With the final two points both on it, the
    // path's last stretch runs along that row. Reading size() - 2 relies on a path of at least two
    // points.
    EXPECT_EQ(map.Path.back().Y, map.Height() - 1);
    EXPECT_EQ(map.Path[map.Path.size() - 2].Y, map.Height() - 1);
  }
}

TEST_F(ShippedContent, KillsPayOnlyBattleCurrency) {
  // Gathers copies of the boss loot and of each mob's loot, so that one loop holds them all to the
  // same rule.
  std::vector loots{Settings.MobsLootSettingsEntity.BossLoot};
  for (const MobLootSettingEntity& row : Settings.MobsLootSettingsEntity.Settings) {
    for (const auto& [type, loot] : row.Loot) loots.push_back(loot.value());
  }
  for (const LootEntity& loot : loots) {
    SCOPED_TRACE(loot.Id);
    EXPECT_TRUE(loot.Exp == 0 && loot.Towers.empty());
    EXPECT_EQ(loot.LootAnimationType, LootAnimationType::None);
    for (const auto& line : loot.Items) EXPECT_TRUE(Data.Items.Get(line.ItemId)->IsBattleCurrency);
  }
}

TEST_F(ShippedContent, ANewPlayerCanAffordCoopAndTheTutorial) {
  for (const Price& price : Settings.CoopSettings.GameCost.Prices) {
    EXPECT_GE(TryGet(Settings.StartGameSettings.InitialItems, price.ItemId), price.Amount);
  }

  // Four builds, each dearer by 10, make two pairs to stack; then comes one power-up.
  const BattleSettingsEntity& battle = Settings.BattleSettings;
  const auto& builds = Settings.TutorialSettings.BuildTowersIds;
  // Starts with the power-up's price. The loop adds four times the base price plus 0 + 10 + 20 +
  // 30, so 60 on top of the four base prices.
  int cost = battle.TowerUpgradesPrice.at(0);
  std::map<std::string, int> built;
  for (int i = 0; i < 4; ++i) {
    cost += battle.StartTowerCoast + 10 * i;
    // The list is reused from its start when it is shorter than four. Two ids come out at two
    // builds each, while three would give 2, 1 and 1 and fail the even check below. The list must
    // not be empty, as its size is the divisor.
    ++built[builds[i % builds.size()]];
  }
  EXPECT_LE(cost, battle.Wallet.at(battle.BaseBattleCurrency.Id));
  for (const auto& [id, count] : built) EXPECT_EQ(count % 2, 0) << id;
}

TEST_F(ShippedContent, QuestsNeverRunOutAndPayInItems) {
  int alwaysOnOffer = 0;
  for (const QuestEntity& quest : Data.Quests) {
    // Counts quests open from level 1 whose completion count is -1, which stands for no limit
    // here.
    alwaysOnOffer += quest.MinPlayerLevel <= 1 && quest.MaxCompletedCount == -1;
    EXPECT_TRUE(!quest.Reward.Items.empty() && quest.Reward.Towers.empty()) << quest.Id;
  }
  // Strictly more than the maximum: with 3 quests at a time, 4 of these are needed, so one is
  // still free when all places are taken.
  EXPECT_GT(alwaysOnOffer, Settings.QuestsSettings.MaxQuestsCount);
}

TEST_F(ShippedContent, OnlyOffersThatASaveRemembersAreSoldOnce) {
  const auto& schedules = Settings.ShopSettings.MainSchedule;
  // A copy, because the schedules' default sections are appended to it.
  std::vector sections(Data.ShopSections.begin(), Data.ShopSections.end());
  std::set<std::string> remembered;
  for (const ShopSectionScheduleEntity& schedule : schedules) {
    sections.push_back(schedule.DefaultSection);
    if (schedule.DefaultSection.Savable) remembered.insert(schedule.DefaultSection.Id);
  }

  for (const ShopSectionEntity& section : sections) {
    for (const ShopItemEntity& offer : section.ShopItems) {
      const PurchaseEntity* purchase = Data.Purchases.Get(offer.PriceGroup.PurchaseId);
      const bool isFromStore = purchase && purchase->Type == PurchaseType::Consumable;
      // An offer that can be bought again passes at once. One sold a single time needs a section
      // id that a savable default section has, and must not be a consumable store purchase. An
      // offer for which no purchase is found counts as not from the store.
      EXPECT_TRUE(offer.MultiBuy || (remembered.contains(section.Id) && !isFromStore)) << offer.Id;
    }
  }
}

TEST_F(ShippedContent, WordFiltersAreLowerCaseAndKeepTagsOutOfNicknames) {
  // Compares UTF-16 units, as a Cyrillic letter is two bytes in UTF-8. The second range begins at
  // U+0400 and not at the letter А, U+0410, so that Ё, U+0401, is caught too.
  const auto isUpper = [](char16_t symbol) {
    return (symbol >= u'A' && symbol <= u'Z') || (symbol >= u'Ѐ' && symbol <= u'Я');
  };
  for (const std::string& word : Data.ChatDeniedWords) {
    EXPECT_TRUE(std::ranges::none_of(ToUtf16(word), isUpper)) << word;
  }
  EXPECT_TRUE(Contains(Data.NickDeniedSymbols, u'<') && Contains(Data.NickDeniedSymbols, u'>'));
}

TEST_F(ShippedContent, BothLanguagesHaveTheSameKeysAndArguments) {
  const auto english = LoadDictionary(ShippedResources(), SystemLanguage::English).value();
  const auto russian = LoadDictionary(ShippedResources(), SystemLanguage::Russian).value();
  // Equal sizes, together with each English key being found in Russian, prove the key sets equal,
  // so one loop in one direction is enough.
  EXPECT_EQ(english.size(), russian.size());
  for (const auto& [key, text] : english) {
    // Stops the test at a missing key, for which at() below would throw.
    ASSERT_TRUE(russian.contains(key)) << key;
    EXPECT_EQ(std::ranges::count(text, '{'), std::ranges::count(russian.at(key), '{')) << key;
  }
}

}  // namespace
}  // namespace quarn
