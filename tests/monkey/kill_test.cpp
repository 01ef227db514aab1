#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/entities/economy_entities.h"
#include "data/saves/game_save_file.h"
#include "environment.h"
#include "support/temp_folder.h"

namespace quarn {
namespace {

namespace fs = std::filesystem;

/// The game program beside this test binary, offscreen, on a data folder of the test's own, with
/// all it prints appended to a file. The environment of the window tests (offscreen, software
/// renderer) is passed on.
class GameProgram {
 public:
  GameProgram(const fs::path& dataFolder, const fs::path& output, int extraHard) {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "brindlemoor";
    std::vector<std::string> arguments = {program.string(),
                                          "--data-dir",
                                          dataFolder.string(),
                                          "--dev",
                                          "OfflineMode",
                                          "--dev",
                                          "SkipBattleTutorial",
                                          "--dev",
                                          "SkipMenuTutorial",
                                          "--dev",
                                          "AdditionalHardMoney=" + std::to_string(extraHard)};
    // Qt's own objects outlive the program's end; under the sanitizers that is no fault of its.
    setenv("ASAN_OPTIONS", "detect_leaks=0", /*overwrite=*/0);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
  }

  ~GameProgram() {
    if (_pid > 0) kill(_pid, SIGKILL), waitpid(_pid, nullptr, 0);
  }

  bool IsRunning() {
    if (_pid <= 0) return false;
    int status = 0;
    if (waitpid(_pid, &status, WNOHANG) != _pid) return true;
    _pid = -1;
    return false;
  }

  /// Killed without a word, as by a power cut or the system's killer of processes.
  void Kill() {
    if (_pid > 0) kill(_pid, SIGKILL), waitpid(_pid, nullptr, 0);
    _pid = -1;
  }

  /// Its exit status after SIGTERM; -1 if it had to be killed.
  int Terminate() {
    kill(_pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
      if (waitpid(_pid, &status, WNOHANG) == _pid) {
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      usleep(1000);
    }
    Kill();
    return -1;
  }

 private:
  pid_t _pid = -1;
};

/// Runs `program` for `ms` of real time, or until it ends on its own; true if it is still running.
bool RunFor(GameProgram& program, int ms) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < until) {
    if (!program.IsRunning()) return false;
    usleep(1000);
  }
  return program.IsRunning();
}

std::string ReadAll(const fs::path& file) {
  std::ifstream input(file);
  std::stringstream text;
  text << input.rdbuf();
  return text.str();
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
    GameProgram game(data.Path, output, hardAsked);
    const int ms = static_cast<int>(random() % static_cast<std::uint64_t>(longestMs));
    ASSERT_TRUE(RunFor(game, ms)) << "it ended by itself in run " << run << ":\n"
                                  << ReadAll(output);
    game.Kill();
    checkTheSave(run);
  }
  // A last start, ended as the player ends it, leaves the save as the kills did.
  GameProgram game(data.Path, output, 100 * (kills + 1));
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
