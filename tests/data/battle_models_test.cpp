/*
 * Builds mobs, armor and bots from small hand-written tables and checks the numbers that come out.
 * A mob's health is looked up by level and type unless an override replaces it, and a failed
 * lookup gives no mob and one logged error. LogCapture has to exist before the call whose errors
 * it collects. Bots are stored in a repository under an id made from a seeded Guid source.
 */
#include <gmock/gmock.h>

#include "data/match/bot_model.h"
#include "data/mobs/mob_model.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(MobModel, TakesItsHealthFromTheOverrideOrTheFirstRowOfItsLevel) {
  // Level 1 is given twice, so the 20 and the 99 tell which row wins. Level 2 has no row at all,
  // which its case below survives because the override of 250 needs no lookup.
  const MobsHpSettingsEntity table{.Settings = {
                                       {.Level = 0, .HealthMap = {{MobType::Small, 10}}},
                                       {.Level = 1, .HealthMap = {{MobType::Small, 20}}},
                                       {.Level = 1, .HealthMap = {{MobType::Small, 99}}},
                                       {.Level = 3, .HealthMap = {{MobType::Small, 40}}},
                                   }};
  const MobEntity small{.Id = "mob.small", .Type = MobType::Small};
  struct Case {
    int Level, OverrideHealth, Health;
  };
  // A level past the last row is the last segment repeating: it keeps the last row's health.
  for (const Case c :
       {Case{1, 0, 20}, Case{3, 0, 40}, Case{7, 0, 40}, Case{2, 250, 250}, Case{1, -5, 20}}) {
    const LogCapture log;
    const auto mob =
        CreateMob(table, small, {.Level = c.Level, .OverrideHealth = c.OverrideHealth});
    // Stops here on failure, because the next lines dereference mob.
    ASSERT_TRUE(mob) << c.Level;
    EXPECT_EQ(mob->Health, c.Health) << c.Level;
    EXPECT_EQ(mob->MaxHealth, c.Health) << c.Level;
    EXPECT_THAT(log.Errors, IsEmpty());
  }
}

TEST(MobModel, IsNotMadeWithoutAHealth) {
  const MobsHpSettingsEntity table{
      .Settings = {{.Level = 0, .HealthMap = {{MobType::Small, 10}}}, {.Level = 2}}};
  const MobEntity huge{.Id = "mob.huge", .Type = MobType::Huge};
  const MobEntity small{.Id = "mob.small", .Type = MobType::Small};
  const LogCapture log;
  EXPECT_FALSE(CreateMob(table, huge, {.Level = 0}));
  // Level 1 lies in the gap between rows 0 and 2. Just a level past the last row falls back to
  // another row, so a gap is an error.
  EXPECT_FALSE(CreateMob(table, small, {.Level = 1}));
  EXPECT_FALSE(CreateMob({}, small, {.Level = 0}));
  EXPECT_THAT(log.Errors, ElementsAre("Unable to find mob Health for level 0",
                                      "Unable to find mob Health for level 1",
                                      "Unable to find mob Health for level 0"));
}

TEST(ArmorDecrease, CountsEachCrackFromItsOwnTime) {
  ArmorDecrease armor;
  EXPECT_EQ(armor.GetDecreaseModifier(0), 0);
  armor.Triggers = {{.BattleTime = 1000, .DecreaseValue = 0.1f},
                    {.BattleTime = 3000, .DecreaseValue = 0.2f}};
  EXPECT_EQ(armor.GetDecreaseModifier(999), 0);
  EXPECT_FLOAT_EQ(armor.GetDecreaseModifier(1000), 0.1f);
  EXPECT_FLOAT_EQ(armor.GetDecreaseModifier(2999), 0.1f);
  // Both triggers have come due by 3000, so their values add up: 0.1 + 0.2. A trigger counts from
  // its exact time on, which is why 999 gives 0 and 1000 gives 0.1.
  EXPECT_FLOAT_EQ(armor.GetDecreaseModifier(3000), 0.3f);
}

TEST(GenerateBot, AddsABotUnderANewGuidEvenWhenTheSourceRepeatsItself) {
  Repository<BotEntity> bots;
  const BotActionWeights weights{{BattleAction::SpawnTower, 3}};
  GuidSource guids(4);
  const BotEntity& first = GenerateBot(bots, guids, "tower.arrow", 2, weights);
  // The same seed repeats the Guid that the first bot already has, so GenerateBot has to go on to
  // another one.
  GuidSource same(4);
  const BotEntity& second = GenerateBot(bots, same, "tower.ice", 1, weights);

  // Compares addresses: the reference to the first bot must survive the adding of the second.
  EXPECT_EQ(bots.Get(first.Id), &first);
  EXPECT_EQ(bots.Get(second.Id), &second);
  EXPECT_NE(first.Id, second.Id);
  EXPECT_TRUE(Guid::Parse(first.Id).has_value());
  EXPECT_EQ(first.Id.size(), 36u);
  // One tower id and one level fill all five places of the deck.
  EXPECT_THAT(first.SelectedTowers, ElementsAre("tower.arrow", "tower.arrow", "tower.arrow",
                                                "tower.arrow", "tower.arrow"));
  EXPECT_THAT(first.TowerLevels, ElementsAre(2, 2, 2, 2, 2));
  EXPECT_TRUE(first.TowerLevelsOverride.empty());
  EXPECT_FALSE(first.IsDefault);
}

}  // namespace
}  // namespace quarn
