#include <limits>
#include <regex>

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

// A save edited to the highest number there is, in the player's level alone or in every card's too:
// the player still plays, against a bot near a level that the game has. The start of every battle
// once overflowed in the bot's level, as the sanitizers tell, and the cards' were refused.
TEST(SavedPlayer, ASaveEditedToTheHighestLevelStillPlaysItsBattles) {
  const TestClient played;
  const std::string json = ToSaveJson(played.Data.Game);
  const std::regex level(R"("Level":\d+)");
  const std::string top = R"("Level":2147483647)";
  for (const auto flags : {std::regex_constants::format_first_only,  // the player's comes first
                           std::regex_constants::format_default}) {
    const std::string edited = std::regex_replace(json, level, top, flags);
    ASSERT_NE(edited, json);
    TestClient again(
        {.Dev = {.OfflineMode = true, .SkipBattleTutorial = true},
         .EditSetup = [&](ClientSetup& setup) { setup.SavedGame = ParseSaveJson(edited); }});
    const int levels =
        Count(again.GameData.Settings.PlayerSettings.PlayerLevelsSettings.LevelRanges);
    EXPECT_EQ(again.Data.Profile.Level, levels);

    for (const BattleType type : {BattleType::ClassicPvp, BattleType::ClassicCoop}) {
      SCOPED_TRACE(testing::Message() << EnumName(type) << " " << edited.substr(0, 200));
      again.Battle.Lifecycle.Connect.ConnectToBattle(type);
      ASSERT_TRUE(again.Data.Match.GetContext().Is(BattleStatus::InBattle));
      const BattleContext& bot = *again.Data.Match.GetEnemyContext();
      EXPECT_TRUE(bot.IsBot);
      EXPECT_THAT(bot.PlayerInfo.Level, testing::AllOf(testing::Ge(1), testing::Lt(levels + 10)));
      EXPECT_TRUE(again.RunUntil(
          [&] { return !again.Data.Match.GetOwnContext()->SpawnedMobs.empty(); }, 60'000))
          << "no creature came";
      again.Battle.Lifecycle.Leave.LeaveBattle();
      again.Battle.Lifecycle.Close.CloseBattle();
    }
  }
}

}  // namespace
}  // namespace quarn
