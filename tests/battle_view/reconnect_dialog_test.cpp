/*
 * Pauses a running battle with the pause command and follows the loading dialog from closed, to
 * open and not closable, to closed again. The test sends nothing to resume the battle; it only
 * plays the scene on.
 */
#include <gmock/gmock.h>

#include "battle_scene.h"
#include "commands/match/match_records.h"
#include "ui/dialogs/loading_view.h"

namespace quarn {
namespace {

TEST(ReconnectDialog, AWaitForALostPlayerSaysSoWithNoWayOutAndGoesWhenTheBattleGoesOn) {
  BattleScene battle;
  LoadingView& dialog = *battle.Scene.Floor->Dialogs.Loading.View();
  ASSERT_FALSE(dialog.IsOpen());

  // This device's own loss: the battle waits, then resumes by itself five seconds on.
  battle.Game().Net.Invoker.Invoke(
      PauseBattleCommandData{.Time = battle.Game().Data.Time.GetTime()});
  battle.Scene.Play(300);
  ASSERT_TRUE(battle.Match().Is(BattleStatus::Reconnect));
  EXPECT_TRUE(dialog.IsOpen());
  EXPECT_EQ(dialog.Title().toStdString(),
            battle.Scene.Floor->Texts.Get("mainmenu.popup.disconnect.title"));
  EXPECT_FALSE(dialog.IsClosable());

  // The 8 s limit leaves room beyond the five seconds of waiting, and stopping here keeps a battle
  // that never resumes from being read as a dialog fault.
  ASSERT_TRUE(
      battle.Scene.PlayUntil([&] { return battle.Match().Is(BattleStatus::InBattle); }, 8000));
  battle.Scene.Play(300);
  EXPECT_FALSE(dialog.IsOpen());
}

}  // namespace
}  // namespace quarn
