/*
 * Ends battles by draining one side's lives with hit commands, then reads the results screen: its
 * panels by side and battle type, its reward rows, and the battle's status as the close button is
 * pressed. Leak has to run before a test looks at the results view, and Panel then picks the panel
 * to check. The win rate's rounding is tested on its own, without a scene.
 */
#include <gmock/gmock.h>

#include "battle_view/hud/battle_results_presenter.h"
#include "commands/match/match_records.h"
#include "commands/mobs/mob_records.h"
#include "hud_scene.h"

namespace quarn {
namespace {

/// Ends the battle the way mobs do: every life of the loser's board leaks away.
void Leak(HudScene& battle, BattleContext& loser) {
  // LifeCount is read once, before the first hit, so the number of hits stays right even if each
  // hit lowers it: three lives give three hits. Each hit names a new mob guid.
  for (int life = loser.LifeCount; life > 0; --life) {
    battle.Game().Net.Invoker.Invoke(
        ForPlayer(loser.PlayerId, HitPlayerCommandData{.MobGuid = battle.Game().Core.Guids.New()}));
  }
  // Callers expect the results to be up as soon as this returns, so the scene plays on here.
  battle.Scene.Play(600);
}

// Gives null when no panel matches both side and type, so callers assert before use. The view
// keeps its battle type as an int, hence the cast.
PlayerInfoResultView* Panel(BattleResultsView& results, bool isEnemy, BattleType type) {
  for (auto* panel : FindAll<PlayerInfoResultView>(results)) {
    if (panel->IsEnemy() == isEnemy && panel->BattleType() == static_cast<int>(type)) return panel;
  }
  return nullptr;
}

TEST(Results, ADuelShowsBothPanelsThenTheRewardsThenClosesTheBattleWithTheRewardShown) {
  for (const bool win : {true, false}) {
    HudScene battle;
    battle.Enemy().PlayerInfo.WinRate = 0.625f;
    // Empty means that no finish record came, which a plain int could not tell from a booked zero.
    std::optional<int> booked;  // the soft money the finish books for the player
    // Subscribed before the battle is ended, so the finish record can't pass unseen. The lambda
    // writes to booked by reference, so booked is declared first and outlives the subscription.
    const Subscription finishes =
        battle.Game().Commands.Received.Stream.Subscribe([&](const RpcCommandData& record) {
          if (const auto* finish = record.As<FinishBattleCommandData>()) booked = finish->Soft;
        });
    Leak(battle, win ? battle.Enemy() : battle.Own());
    BattleResultsView* results = battle.Scene.Floor->Hud.Results.View();
    ASSERT_TRUE(results) << win;
    EXPECT_TRUE(results->Shown());
    EXPECT_FALSE(results->RewardsShown());
    PlayerInfoResultView* mine = Panel(*results, false, BattleType::ClassicPvp);
    PlayerInfoResultView* theirs = Panel(*results, true, BattleType::ClassicPvp);
    ASSERT_TRUE(mine && theirs);
    EXPECT_EQ(mine->IsWinner(), win);
    EXPECT_EQ(theirs->IsWinner(), !win);
    EXPECT_EQ(mine->Title(), win ? "Victory" : "Defeat");
    EXPECT_EQ(mine->PlayerName(), "Tester");
    EXPECT_EQ(theirs->WinPercentage(), "62 %");  // the half goes to the even neighbour
    // The deck's tiles, each with its tower's icon and its quality's frame.
    const std::vector<TowerElementView*> tiles = FindAll<TowerElementView>(*mine);
    ASSERT_EQ(tiles.size(), 5);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      const TowerEntity& tower = *battle.Own().SelectedTowerSet.Towers[i];
      EXPECT_EQ(tiles[i]->TowerId().toStdString(), tower.Id);
      EXPECT_EQ(tiles[i]->Icon().toStdString(), tower.IconAddress);
      EXPECT_FALSE(tiles[i]->Frame().isEmpty());
    }

    auto* close = qobject_cast<ButtonView*>(FindItem(*results, "results.close"));
    ASSERT_TRUE(close);
    // In a duel the first press only turns to the rewards and leaves the battle Finished; it takes
    // the second press to close it.
    battle.Press(*close);  // the panels slide aside, the rows pop in
    EXPECT_TRUE(results->RewardsShown());
    EXPECT_TRUE(battle.Match().Is(BattleStatus::Finished));
    auto* total = FindItem(*results, "rewards.total");
    ASSERT_TRUE(total);
    // Several rows have a child named "soft", so the search starts from the row and not from the
    // whole results view.
    auto* totalSoft = qobject_cast<RewardView*>(FindItem(*total, "soft"));
    ASSERT_TRUE(totalSoft);
    battle.Press(*close);
    // The results view can still be read after the battle's own screen is gone.
    EXPECT_FALSE(results->Shown());
    // The battle is over and its screen gone; the reward shown is the one booked.
    EXPECT_TRUE(battle.Match().Is(BattleStatus::Closed));
    EXPECT_FALSE(battle.Boards().Screen.View());
    ASSERT_TRUE(booked) << win;
    EXPECT_EQ(*booked, totalSoft->Value()) << win;
    EXPECT_TRUE(battle.Game().Data.Account.BattleLoot) << win;
    // Only a win must pay something; for a loss it is enough that the shown and booked amounts
    // agree.
    if (win) {
      EXPECT_GT(totalSoft->Value(), 0);
    }
  }
}

// Unlike a duel, co-op has no rewards step, so one press closes the results, and the player's
// panel has no victory or defeat title.
TEST(Results, ACoopBattleShowsTheWaveReachedAndClosesAtTheFirstClick) {
  HudScene battle({.Type = BattleType::ClassicCoop});
  Leak(battle, battle.Own());
  BattleResultsView* results = battle.Scene.Floor->Hud.Results.View();
  ASSERT_TRUE(results && results->Shown());
  EXPECT_EQ(results->BattleType(), static_cast<int>(BattleType::ClassicCoop));
  EXPECT_EQ(results->WaveTitle(), "Wave reached");
  PlayerInfoResultView* mine = Panel(*results, false, BattleType::ClassicCoop);
  ASSERT_TRUE(mine);
  EXPECT_TRUE(mine->Title().isEmpty());
  battle.Press(*qobject_cast<ButtonView*>(FindItem(*results, "results.close")));
  EXPECT_FALSE(results->Shown());
  EXPECT_FALSE(results->RewardsShown());
}

TEST(Results, AWinRateIsShownInWholePercentEvenWhenThePeerSendsNonsense) {
  struct Case {
    float WinRate;
    int Percent;
  };
  // 0.625 and 0.375 are exact in binary, so 62.5 and 37.5 are true halves and go to the even 62
  // and 38. Finite values outside the range are clamped, -3 to 0 and 7.5 to 100, but infinity
  // gives 0 like NaN, not 100.
  for (const Case& c : {Case{0.625f, 62}, Case{0.375f, 38}, Case{0, 0}, Case{1, 100}, Case{-3, 0},
                        Case{7.5f, 100}, Case{std::numeric_limits<float>::quiet_NaN(), 0},
                        Case{std::numeric_limits<float>::infinity(), 0}}) {
    EXPECT_EQ(WinPercentage(c.WinRate), c.Percent) << c.WinRate;
  }
}

TEST(Results, ARewardRowOfNothingShowsZerosWithoutItsMultiplierAndALossKeepsItsSign) {
  HudScene battle;
  Leak(battle, battle.Enemy());
  BattleResultsView* results = battle.Scene.Floor->Hud.Results.View();
  ASSERT_TRUE(results);
  QQuickItem* streak = FindItem(*results, "rewards.streak");
  QQuickItem* additional = FindItem(*results, "rewards.additional");
  ASSERT_TRUE(streak && additional);
  const BattleResultModel& shown = *battle.Game().Battle.Lifecycle.Results.Results().Value();
  // The zero row can be checked only when this battle's result carries no additional reward.
  if (!shown.AdditionalReward) {
    auto* exp = qobject_cast<RewardView*>(FindItem(*additional, "exp"));
    EXPECT_EQ(exp->Value(), 0);
    EXPECT_EQ(exp->ValueText(), "+0");
    EXPECT_FALSE(FindItem(*additional, "multiplier")->isVisible());
  }
  auto* value = qobject_cast<RewardView*>(FindItem(*streak, "soft"));
  // Set straight on the view, so the sign is tested whatever the battle paid. Zero gets a plus,
  // while a negative value shows just its own minus.
  value->SetValue(-12);
  EXPECT_TRUE(value->Negative());
  EXPECT_EQ(value->ValueText(), "-12");
}

}  // namespace
}  // namespace quarn
