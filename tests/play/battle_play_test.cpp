#include <algorithm>

#include <gmock/gmock.h>

#include "battle_view/actors/actor_view.h"
#include "battle_view/actors/mob_actor.h"
#include "battle_view/hud/power_up_views.h"
#include "menu_battle.h"

namespace quarn {
namespace {

TEST(PlayABattle, ADuelWithTheBotIsBuiltStackedAndPoweredUpByHandThroughTheResultsToTheReward) {
  MenuBattle battle;
  const int softBefore = battle.Soft();
  ASSERT_TRUE(battle.Start("start.pvp", "Find a rival")) << battle.Shell().Title().toStdString();
  EXPECT_EQ(battle.Match().BattleType, BattleType::ClassicPvp);

  // Building by the button until two towers of one kind stand.
  for (int presses = 0; !battle.FindPair() && presses < 12; ++presses) {
    if (!battle.Build()) battle.Scene.Play(1000);  // the embers come back with time and kills
  }
  const auto pair = battle.FindPair();
  ASSERT_TRUE(pair) << battle.Own().SpawnedTowers.size() << " towers, none alike";
  const auto [dragged, partner] = *pair;
  const int stacks = partner->Stacks;
  const std::size_t built = battle.Own().SpawnedTowers.size();

  // One dragged onto its like: a single tower of the next level (of any kind of the deck) where
  // the partner stood.
  const int x = partner->X;
  const int y = partner->Y;
  battle.Hand.Drag(battle.At(*dragged), battle.At(*partner));
  battle.Scene.Play(300);
  ASSERT_EQ(battle.Own().SpawnedTowers.size(), built - 1);
  const auto& result = *battle.Own().SpawnedTowers.back();
  EXPECT_EQ(result.Stacks, stacks + 1);
  EXPECT_EQ(std::pair(result.X, result.Y), std::pair(x, y));

  // Powering up by the first card of the bar that lights up once the purse can pay.
  const auto payable = [&]() -> ButtonView* {
    for (int card = 0; card < 5; ++card) {
      ButtonView* button = battle.HudButton(("hud.powerup." + std::to_string(card)).c_str());
      if (button && button->Interactable()) return button;
    }
    return nullptr;
  };
  ASSERT_TRUE(battle.Scene.PlayUntil([&] { return payable() != nullptr; }, 10000));
  battle.Hand.Tap(*payable());
  EXPECT_EQ(battle.Own().PowerUpLevels.size(), 1);

  // The still bot lets its mobs through: the battle is the player's.
  ASSERT_TRUE(battle.PlayToResults(120000));
  BattleResultsView& results = *battle.Scene.Floor->Hud.Results.View();
  EXPECT_FALSE(results.RewardsShown());
  battle.CloseResults(1);
  EXPECT_TRUE(results.RewardsShown());
  battle.CloseResults(1);
  EXPECT_FALSE(results.Shown());
  ASSERT_TRUE(battle.BackInTheMainMenu());
  ASSERT_TRUE(battle.Booked);
  EXPECT_GT(*battle.Booked, 0);
  EXPECT_EQ(battle.Soft(), softBefore + *battle.Booked);
  EXPECT_EQ(battle.Game().Data.Account.BattlesVsBots + battle.Game().Data.Account.BattlesVsPlayers,
            1);
}

TEST(PlayABattle, ACoopWatchWithTheBotEndsInItsResultsAndTheMainMenu) {
  MenuBattle battle;
  ASSERT_TRUE(battle.Start("start.coop", "Find a partner")) << battle.Shell().Title().toStdString();
  EXPECT_EQ(battle.Match().BattleType, BattleType::ClassicCoop);
  ASSERT_TRUE(battle.Build());
  ASSERT_TRUE(battle.PlayToResults(120000));
  EXPECT_EQ(battle.Scene.Floor->Hud.Results.View()->WaveTitle(), "Wave reached");
  battle.CloseResults(2);
  EXPECT_TRUE(battle.BackInTheMainMenu());
}

TEST(PlayABattle, TheExitButtonGivesTheBattleUpAndTwoBattlesInARowLeaveNoActorBehind) {
  MenuBattle battle;
  QQuickItem& root = *battle.Scene.Window.Window().contentItem();
  // Every actor still alive, shown or on its way out, or waiting hidden in the battle's pools.
  const auto actors = [&] { return FindAll<ActorView>(root).size(); };
  const auto shown = [&] {
    return std::ranges::count_if(FindAll<ActorView>(root),
                                 [](const ActorView* actor) { return actor->isVisible(); });
  };
  ASSERT_EQ(actors(), 0);
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(battle.Start("start.pvp", "Find a rival")) << round;
    // The path tiles of both boards, and nothing else yet. The pools are filled ahead with the
    // kinds of actor played so far, hidden, so the second battle starts with more of them.
    const auto boards = shown();
    EXPECT_EQ(static_cast<std::size_t>(boards), battle.Scene.Floor->Boards.PathTiles.Tiles().size())
        << "what the first battle left on the boards";
    QQuickItem& layer = *battle.Scene.Floor->Boards.Screen.ActorLayer();
    // Nothing but actors, and the health tabs that creatures hang in the layer.
    for (QQuickItem* item : layer.childItems())
      EXPECT_TRUE(qobject_cast<ActorView*>(item) || qobject_cast<MobActor*>(item->parent()))
          << item->metaObject()->className();
    ASSERT_TRUE(battle.Build());
    ASSERT_TRUE(battle.Build());
    battle.Scene.Play(8000);  // mobs come, towers shoot
    EXPECT_GT(shown(), boards + 2) << round;

    battle.Hand.Tap(*battle.HudButton("hud.leave"));
    ASSERT_TRUE(battle.Hand.PressInDialog(battle.Shell(), "Leave")) << round;
    ASSERT_TRUE(battle.PlayToResults(3000)) << round;
    battle.CloseResults(2);
    ASSERT_TRUE(battle.BackInTheMainMenu()) << round;
    battle.Scene.Play(500);
    EXPECT_EQ(actors(), 0) << round;
  }
  EXPECT_EQ(battle.Game().Data.Account.BattlesVsBots + battle.Game().Data.Account.BattlesVsPlayers,
            2);
}

}  // namespace
}  // namespace quarn
