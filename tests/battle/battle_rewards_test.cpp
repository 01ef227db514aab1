/*
 * Checks how a finished duel is turned into experience, soft and hard money. The fixture fixes the
 * reward settings and the player's level; the tests then vary the enemy's experience, the streak,
 * burning mode or the friendly flag and ask the service for a result. Settings changed between two
 * calls count in the second, so a test can alter them midway.
 */
#include <gmock/gmock.h>

#include "battle/results/battle_results_service.h"
#include "commands/economy/player_experience.h"
#include "support/battle_fixture.h"

namespace quarn {
namespace {

/// A duel whose rewards follow round figures, with no spread unless a test sets one.
struct BattleRewards : testing::Test {
  BattleRewards() {
    // The whole entity is replaced, so the random offsets, which aren't named here, fall back to
    // their defaults.
    Rewards() = {.MinWinExperience = 10,
                 .MaxWinExperience = 30,
                 .LoseExperienceMod = 0.5F,
                 .MinWinSoft = 100,
                 .MaxWinSoft = 200,
                 .WinStreakSoftMultiplier = 2,
                 .WinStreakHardMultiplier = 1,
                 .WinStreakExpMultiplier = 3,
                 .BurningModeWinExp = 4,
                 .BurningModeWinHard = 5,
                 .BurningModeWinSoft = 6};
    Battle.Own().PlayerInfo.Level = 3;
  }

  BattleRewardsSettingsEntity& Rewards() {
    return Battle.GameData.Settings.BattleSettings.BattleRewardsSettingsEntity;
  }
  int ExpAtLevel(int level) {
    return GetExperienceForLevel(Battle.Data.Settings.PlayerSettings.PlayerLevelsSettings, level);
  }

  TestBattle Battle;
  RandomService Random{5};
  BattleResultsService Service{Battle.Data.Settings, Battle.Data.Game, Battle.Data.Match,
                               Battle.Data.Time, Random};
};

TEST_F(BattleRewards, AWinnerIsPaidByWhereTheBeatenEnemyStandsInTheBand) {
  // Level 3: from level 1 (no experience) to level 5.
  const int top = ExpAtLevel(5);
  // The enemy's place in the band picks the place between minimum and maximum. Halfway gives 10 +
  // 20 × 0.5 = 20 experience and 100 + 100 × 0.5 = 150 soft; four times the top is held at the
  // maximum.
  for (const auto& [enemyExp, exp, soft] : std::vector<std::tuple<int, int, int>>{
           {0, 10, 100}, {top / 2, 20, 150}, {top, 30, 200}, {top * 4, 30, 200}}) {
    Battle.Enemy().PlayerInfo.Exp = enemyExp;
    const BattleRewardModel base = *Service.GetBattleResult(true).BaseReward;
    EXPECT_EQ(base.Exp, exp) << enemyExp;
    EXPECT_EQ(base.Soft, soft) << enemyExp;
  }
}

TEST_F(BattleRewards, ALoserIsPaidByTheirOwnExperienceTimesTheLossModifierWithOneDraw) {
  // An equal minimum and maximum take the band out of the sum, leaving 25 plus the draw.
  Rewards().MinWinExperience = Rewards().MaxWinExperience = 25;
  Rewards().RandomWinExperienceOffset = Rewards().RandomWinSoftOffset = 3;
  Battle.Enemy().PlayerInfo.Exp = 1'000'000;  // read only for a winner
  // Seeded like the fixture's Random, so it foretells the service's draw. If both still agree on
  // the next number afterwards, the service drew exactly once.
  RandomService twin{5};
  const int spread = twin.Range(-3, 3);

  const BattleResultModel result = Service.GetBattleResult(false);
  // The spread is added before the loss modifier, so it is halved too.
  EXPECT_EQ(result.BaseReward->Exp, RoundToInt((25.0F + static_cast<float>(spread)) * 0.5F));
  EXPECT_EQ(result.BaseReward->Soft, 0);
  EXPECT_EQ(Random.NextInt(), twin.NextInt());  // the soft money drew nothing

  Rewards().RandomWinExperienceOffset = 0;
  EXPECT_EQ(Service.GetBattleResult(false).BaseReward->Exp, 12);  // 12.5 to the even 12
}

TEST_F(BattleRewards, TheStreakAndBurningModePayOnlyAWin) {
  PrivateOnlineContext& account = Battle.Data.Account;
  account.WinStreak = 3;
  account.IsBurningModeActivated = true;

  const BattleResultModel win = Service.GetBattleResult(true);
  EXPECT_EQ(win.WinStreakReward->Multiplier, 3);
  // Each streak reward is the streak of 3 times its own multiplier: soft 3 × 2, experience 3 × 3,
  // hard 3 × 1.
  EXPECT_EQ(win.WinStreakReward->Soft, 6);
  EXPECT_EQ(win.WinStreakReward->Exp, 9);
  EXPECT_EQ(win.WinStreakReward->Hard, 3);
  ASSERT_TRUE(win.AdditionalReward);
  EXPECT_EQ(win.AdditionalReward->Soft, 6);
  // Hard money comes from the streak and burning mode alone; the base reward adds none.
  EXPECT_EQ(win.OverallReward().Hard, 3 + 5);

  const BattleResultModel loss = Service.GetBattleResult(false);
  EXPECT_EQ(loss.WinStreakReward->Multiplier, 0);
  EXPECT_EQ(loss.WinStreakReward->Soft, 0);
  EXPECT_FALSE(loss.AdditionalReward);

  // The streak and burning mode are still on, yet a win against a friend pays nothing at all.
  Battle.Data.Game.Offline.IsBattleWithFriend = true;
  const BattleRewardModel friendly = Service.GetBattleResult(true).OverallReward();
  EXPECT_EQ(std::tie(friendly.Exp, friendly.Soft, friendly.Hard, friendly.Cards),
            std::make_tuple(0, 0, 0, 0));
}

}  // namespace
}  // namespace quarn
