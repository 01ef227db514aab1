/*
 * Checks how battle pass steps are reached, claimed and kept, on a three-step ladder that replaces
 * the shipped one. A step opens by MaxReachedExp, the highest experience reached, and not by the
 * current Exp. Claims arrive either as records, which log an error when refused, or as taps, which
 * ignore what can't be claimed. A granted claim is entered in the account's free or premium list,
 * and the same step and track is then refused, also after a restart.
 */
#include <gmock/gmock.h>

#include "meta/meta_support.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Steps A (100), B (50) and C (200), each paying the shipped smallest loot on both tracks.
TestClientOptions ThreeSteps() {
  // Only the ids and spans are overwritten, so the first three shipped steps keep their loot. Exp
  // is a step's own span and not a running total: 100, 50 and 200 put the steps at 100, 150 and
  // 350.
  return {.EditGameData = [](GameDataProvider& data) {
    std::vector<BattlePassRewardEntity>& steps = data.Settings.BattlePassSettings.BattlePassRewards;
    steps.resize(3);
    const std::pair<const char*, int> spans[] = {{"A", 100}, {"B", 50}, {"C", 200}};
    for (int i = 0; i < 3; ++i) {
      steps[i].Id = spans[i].first;
      steps[i].Exp = spans[i].second;
    }
  }};
}

GiveBattlePassRewardCommandData Claim(std::string id, bool isPremium) {
  GiveBattlePassRewardCommandData record;
  record.BattlePassRewardId = std::move(id);
  record.IsPremium = isPremium;
  return record;
}

TEST(BattlePass, TheLadderIsCumulativeAndProgressUnclamped) {
  TestClient client(ThreeSteps());
  client.Data.Profile.MaxReachedExp = 120;
  const BattlePassRpcService& pass = client.Meta.BattlePass;
  // Indexes off the ladder are allowed: below the first step nothing is needed, and past the last
  // one the total stays at 350.
  EXPECT_EQ(pass.GetNeededExp(-1), 0);
  EXPECT_EQ(pass.GetNeededExp(0), 100);
  EXPECT_EQ(pass.GetNeededExp(1), 150);
  EXPECT_EQ(pass.GetNeededExp(2), 350);
  EXPECT_EQ(pass.GetNeededExp(5), 350);
  // Progress is the experience beyond the previous steps divided by the step's span: 120 / 100 =
  // 1.2, (120 - 100) / 50 = 0.4 and (120 - 150) / 200 = -0.15. A step past the end has no span and
  // reports 0.
  EXPECT_FLOAT_EQ(pass.GetRewardProgress(0), 1.2f);
  EXPECT_FLOAT_EQ(pass.GetRewardProgress(1), 0.4f);
  EXPECT_FLOAT_EQ(pass.GetRewardProgress(2), -0.15f);
  EXPECT_EQ(pass.GetRewardProgress(3), 0);
  const auto& steps = client.GameData.Settings.BattlePassSettings.BattlePassRewards;
  EXPECT_TRUE(pass.CheckAchieved(steps[0]));
  EXPECT_FALSE(pass.CheckAchieved(steps[1]));
}

TEST(BattlePass, EachTrackOfAReachedStepIsClaimedOnce) {
  TestClient client(ThreeSteps());
  client.Data.Profile.MaxReachedExp = 120;
  // The queue may already hold loot, so the check below counts from here.
  const int queued = Count(client.Data.Account.CallbackContext.ReceivedLoots);
  LogCapture log;
  client.Invoke(Claim("A", false));
  client.Invoke(Claim("A", false));
  client.Invoke(Claim("A", true));  // the premium track is open to every player
  client.Invoke(Claim("B", false));
  client.Invoke(Claim("Z", true));
  EXPECT_THAT(
      log.Errors,
      ElementsAre(HasSubstr("Battle pass reward with id A (Premium: False) already reached"),
                  HasSubstr("Battle pass reward with id B isn't achieved"),
                  HasSubstr("Unable to get battle pass reward with id Z")));
  // Two of the five claims are granted, A on the free track and A on the premium one, and each
  // queues one loot. The three refused ones leave neither loot nor an entry.
  EXPECT_EQ(Count(client.Data.Account.CallbackContext.ReceivedLoots), queued + 2);
  EXPECT_EQ(Count(client.Data.Account.FreeBattlePassRewards), 1);
  EXPECT_EQ(Count(client.Data.Account.PremiumBattlePassRewards), 1);
}

TEST(BattlePass, TapsClaimOnlyWhatIsOpenAndLostExperienceKeepsTheStep) {
  TestClient client(ThreeSteps());
  const auto& steps = client.GameData.Settings.BattlePassSettings.BattlePassRewards;
  client.Meta.BattlePassClicks.OnClickBattlePass(steps[0], false);  // locked: ignored
  EXPECT_TRUE(client.Data.Account.FreeBattlePassRewards.empty());
  // Exactly the 100 that step A needs, so this also checks that the limit itself counts as
  // reached.
  client.Data.Profile.MaxReachedExp = 100;
  client.Data.Profile.Exp = 10;  // penalties take experience, not the highest reached
  client.Meta.BattlePassClicks.OnClickBattlePass(steps[0], true);
  client.Meta.BattlePassClicks.OnClickBattlePass(steps[0], true);  // claimed: ignored, unlogged
  EXPECT_THAT(client.Data.Account.PremiumBattlePassRewards, ElementsAre(&steps[0]));
}

TEST(BattlePass, ARestartGrantsNoClaimTwice) {
  TestClient first(ThreeSteps());
  first.Data.Profile.MaxReachedExp = 400;
  first.Invoke(Claim("C", false));
  // The same ladder goes to the restarted client, so that C still names a step there.
  const auto second = Restart(first, 0, ThreeSteps());
  LogCapture log;
  second->Invoke(Claim("C", false));
  second->Invoke(Claim("C", true));
  // The one error is the repeated free claim; the premium track of C was still open and is granted
  // now.
  EXPECT_EQ(Count(log.Errors), 1);
  EXPECT_EQ(Count(second->Data.Account.FreeBattlePassRewards), 1);
  EXPECT_EQ(Count(second->Data.Account.PremiumBattlePassRewards), 1);
}

}  // namespace
}  // namespace quarn
