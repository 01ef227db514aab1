#include <gmock/gmock.h>

#include "data/saves/game_save_file.h"
#include "support/battle_fixture.h"
#include "support/temp_folder.h"

namespace quarn {
namespace {

TEST(SavedPlayer, GoesOnWhereTheLastGameLeftOff) {
  TempFolder folder;
  GameSaveFile file(folder.Path);
  std::string played;
  Guid playerGuid;
  {
    TestBattle battle({.Client = {.EditSetup = [&](ClientSetup& setup) { setup.Saves = &file; }}});
    battle.Invoke(FinishBattleCommandData{
        .Time = battle.Data.Time.GetTime(), .IsWinner = true, .Exp = 40, .Soft = 25, .Hard = 2});
    battle.Advance(100);
    played = ToSaveJson(battle.Data.Game);
    playerGuid = battle.Data.Profile.PlayerGuid;
    ASSERT_EQ(battle.Data.Account.Wins, 1);
  }

  LoadedSave loaded = file.Load();
  ASSERT_EQ(loaded.Outcome, SaveLoadOutcome::Loaded);
  TestClient again(
      {.Seed = 2, .EditSetup = [&](ClientSetup& setup) { setup.SavedGame = loaded.Save; }});
  EXPECT_EQ(ToSaveJson(again.Data.Game), played);
  EXPECT_EQ(again.Data.Profile.PlayerGuid, playerGuid);
  EXPECT_EQ(again.Data.Match.LocalPlayerId(), playerGuid);
}

}  // namespace
}  // namespace quarn
