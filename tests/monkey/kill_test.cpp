#include <cstdio>
#include <random>
#include <string>

#include <gmock/gmock.h>

#include "data/entities/economy_entities.h"
#include "data/saves/game_save_file.h"
#include "environment.h"
#include "game_program.h"
#include "support/temp_folder.h"

namespace quarn {
namespace {

namespace fs = std::filesystem;

/// The game on a data folder of the test's own, asked for `extraHard` more hard money.
GameProgram StartGame(const fs::path& dataFolder, const fs::path& output, int extraHard) {
  return GameProgram(
      {"--data-dir", dataFolder.string(), "--dev", "OfflineMode", "--dev", "SkipBattleTutorial",
       "--dev", "SkipMenuTutorial", "--dev", "AdditionalHardMoney=" + std::to_string(extraHard)},
      output);
}

int Hard(const GameContextSave& save) {
  for (const ItemSave& item : save.Online.Private.Wallet) {
    if (item.Id.Value() == HardMoneyId) return item.Amount;
  }
  return 0;
}

/// The real program is killed at random moments, KILL_TIMES times (a handful without it), on one
/// data folder. Every start makes progress of its own: the developers' switch for hard money asks
/// for more each time, and the save grows by it once written. The save must always load, the
/// player stay the one first made, and what a save once held never be lost again.
TEST(KillTheGame, AtRandomMomentsTheSaveAlwaysLoadsAndKeepsAllButTheLastAction) {
  const TempFolder data;
  const fs::path output = data.Path / "output.txt";
  const int kills = static_cast<int>(FromEnvironment("KILL_TIMES", 4));
  const int longestMs = static_cast<int>(FromEnvironment("KILL_LONGEST_MS", 3000));
  std::mt19937_64 random(static_cast<std::uint64_t>(FromEnvironment("KILL_SEED", 1)));

  std::optional<Guid> player;
  std::int64_t installTime = 0;
  int hard = -1;
  int advanced = 0;
  const auto checkTheSave = [&](int run) {
    GameSaveFile saves(data.Path);
    const LoadedSave loaded = saves.Load();
    ASSERT_NE(loaded.Outcome, SaveLoadOutcome::Unreadable) << "run " << run;
    ASSERT_NE(loaded.Outcome, SaveLoadOutcome::RestoredPrevious) << "run " << run;
    EXPECT_TRUE(loaded.SetAside.empty()) << "run " << run;
    if (!loaded.Save) {
      EXPECT_FALSE(player) << "the save is gone after run " << run;
      return;
    }
    const GameContextSave& save = *loaded.Save;
    if (!player) {
      player = save.Online.Public.PlayerGuid;
      installTime = save.Online.Private.TimeContext.InstallTime;
    }
    EXPECT_EQ(save.Online.Public.PlayerGuid, *player) << "a new player after run " << run;
    EXPECT_EQ(save.Online.Private.TimeContext.InstallTime, installTime) << "run " << run;
    EXPECT_GE(Hard(save), hard) << "progress lost in run " << run;
    if (Hard(save) > hard) ++advanced;
    hard = Hard(save);
  };

  for (int run = 0; run < kills && !HasFailure(); ++run) {
    const int hardAsked = 100 * (run + 1);
    GameProgram game = StartGame(data.Path, output, hardAsked);
    const int ms = static_cast<int>(random() % static_cast<std::uint64_t>(longestMs));
    ASSERT_TRUE(RunFor(game, ms)) << "it ended by itself in run " << run << ":\n"
                                  << ReadAll(output);
    game.Kill();
    checkTheSave(run);
  }
  // A last start, ended as the player ends it, leaves the save as the kills did.
  GameProgram game = StartGame(data.Path, output, 100 * (kills + 1));
  ASSERT_TRUE(RunFor(game, longestMs)) << ReadAll(output);
  EXPECT_EQ(game.Terminate(), 0) << ReadAll(output);
  checkTheSave(kills);
  EXPECT_TRUE(player) << "never saved";
  const std::string printed = ReadAll(output);
  EXPECT_THAT(printed, testing::Not(testing::HasSubstr("error:"))) << printed;
  RecordProperty("advanced", advanced);
  std::printf("%d kills, the save advanced in %d starts\n", kills, advanced);
}

}  // namespace
}  // namespace quarn
