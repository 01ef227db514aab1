// How long a returning player waits for the main menu, beside an empty Qt Quick window in the
// same run, and what the idle menu costs the processor. Each is a fresh process, timed from its
// start to its first frame on the screen; offscreen, on the software renderer. The game is this
// program again; the empty window is `brindlemoor-empty-window`, a program linked to Qt alone.
// `--write-player FOLDER` leaves a returning player's save in FOLDER, and `--game FOLDER
// [--no-idle]` is the game's side alone, for a profiler.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <future>
#include <optional>
#include <string>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/window/frame_pulse.h"
#include "app/window/window_floor.h"
#include "core/log/log_system.h"
#include "core/random/guid.h"
#include "core/util/program.h"
#include "core/util/thread_priority.h"
#include "data/game_data/load_game_data.h"
#include "data/saves/game_save_file.h"
#include "offscreen_bench.h"

namespace {

namespace fs = std::filesystem;
using namespace quarn;
using Clock = std::chrono::steady_clock;

constexpr double IdleSeconds = 3;
constexpr const char* NoIdle = "--no-idle";

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// Tells the parent that the first frame is on the screen.
void SayShown() {
  std::fputs("shown\n", stdout);
  std::fflush(stdout);
}

/// The game's own start, from reading its data and the save to the main menu on the screen, with
/// real frames; then the menu left idle for `idleSeconds`, whose share of a core goes to the
/// parent. As the game's own `main` does it: the font configuration and the game data are read on
/// threads of their own while Qt and the window are set up, and the sprites drawn are kept in the
/// player's cache folder (here beside the save).
int Game(int argc, char** argv, const fs::path& saveFolder, double idleSeconds) {
  FontWarmUp fonts;
  QGuiApplication qt(argc, argv);
  const fs::path shipped = ShippedResourcesFolder();
  const FolderResources resources(shipped);
  std::future<GameDataProvider> loading = std::async(std::launch::async, [&resources] {
    GiveWayToOtherThreads();
    return LoadGameData(resources);
  });
  GameWindow window({.ArtFolder = shipped / "art",
                     .FontFolder = shipped / "fonts",
                     .Fonts = &fonts,
                     .SpriteCache = saveFolder / "cache",
                     .TextSizes = WindowFloor::FirstScreenTextSizes(),
                     .BoldTextSizes = WindowFloor::FirstScreenBoldTextSizes(),
                     .Templates = WindowFloor::FirstScreenTemplates()});
  const GameDataProvider data = loading.get();
  GameSaveFile saves(saveFolder);
  const LoadedSave loaded = saves.Load();
  if (loaded.Outcome != SaveLoadOutcome::Loaded) fmt::print(stderr, "The save didn't load\n");
  const SystemClock clock;
  MemoryPreferences preferences;
  ClientSetup setup{data, clock, preferences, {}};
  setup.Saves = &saves;
  setup.SavedGame = loaded.Save;
  window.Window().show();
  Client client(setup);
  WindowFloor floor(client, window, {resources, shipped / "art"});
  floor.Start();

  std::optional<Clock::time_point> idleFrom;
  double idleCpuFrom = 0;
  FramePulse pulse(
      window,
      [&] {
        if (!idleFrom && floor.Menus.MainMenu.View()) {
          window.Grab();
          SayShown();
          idleFrom = Clock::now();
          idleCpuFrom = CpuSeconds();
        }
        return idleFrom && MsSince(*idleFrom) >= idleSeconds * 1000;
      },
      [&] {
        fmt::print("idle {}\n", (CpuSeconds() - idleCpuFrom) / (MsSince(*idleFrom) / 1000));
        std::fflush(stdout);
        QCoreApplication::quit();
      });
  QGuiApplication::exec();
  return 0;
}

/// The state of a player who has played before, written as the game writes it.
void WriteReturningPlayer(const fs::path& folder) {
  const GameDataProvider data = LoadGameData(FolderResources(ShippedResourcesFolder()));
  const SystemClock clock;
  MemoryPreferences preferences;
  Client client({data, clock, preferences, {}});
  client.Data.Account.Language = static_cast<int>(SystemLanguage::English);
  // past both tutorials and the first questions
  client.Data.Account.HasBattleTutorialBeenShown = true;
  client.Data.Account.HasMenuTutorialBeenShown = true;
  client.Data.Account.GdprConsentReceived = true;
  client.Data.Profile.PlayerNickname = "Heath";
  GameSaveFile(folder).SaveGameContext(client.Data.Game);
}

struct Run {
  double ShownMs = -1;  // from the spawn to the first frame
  std::string Rest;     // what it said after
};

/// A program, with its arguments; timed from before it starts.
Run Spawn(const std::string& self, std::vector<std::string> arguments) {
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  arguments.insert(arguments.begin(), self);
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  Run run;
  const auto start = Clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return {};
  }
  std::string said;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    said.append(buffer, static_cast<std::size_t>(n));
    if (run.ShownMs < 0 && said.find("shown\n") != std::string::npos) run.ShownMs = MsSince(start);
  }
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (const auto at = said.find("shown\n"); at != std::string::npos) run.Rest = said.substr(at + 6);
  return run;
}

int Measure(int argc, char** argv) {
  const OffscreenBench process;
  const std::string role = argc > 1 ? argv[1] : "";
  if (role == "--game" && argc > 2)
    return Game(1, argv, argv[2], argc > 3 && argv[3] == std::string(NoIdle) ? 0 : IdleSeconds);
  // A returning player's folder left behind, to profile `--game FOLDER` on its own.
  if (role == "--write-player" && argc > 2) {
    WriteReturningPlayer(argv[2]);
    return 0;
  }

  const fs::path selfPath = fs::read_symlink("/proc/self/exe");
  const std::string self = selfPath.string();
  const std::string empty = (selfPath.parent_path() / "brindlemoor-empty-window").string();
  const fs::path folder =
      fs::temp_directory_path() / ("brindlemoor-bench-" + GuidSource().New().ToString());
  WriteReturningPlayer(folder);
  Spawn(empty, {});  // the disk's caches warm for both
  // The game's first start on this machine, with no pictures kept yet; it keeps them, as a
  // returning player's earlier start did.
  const Run first = Spawn(self, {"--game", folder.string(), NoIdle});
  const Run emptyWindow = Spawn(empty, {});
  const Run game = Spawn(self, {"--game", folder.string()});
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  double idleShare = 1;
  if (game.Rest.starts_with("idle ")) idleShare = std::stod(game.Rest.substr(5));

  const bool fastEnough =
      game.ShownMs > 0 && game.ShownMs <= 1000 && game.ShownMs <= 2 * emptyWindow.ShownMs;
  const bool idleEnough = idleShare < 0.05;
  fmt::print("empty Qt Quick window, start to first frame: {:.0f} ms\n", emptyWindow.ShownMs);
  fmt::print(
      "returning player, start to the main menu: {:.0f} ms ({:.2f}x the empty window; "
      "at most 1000 ms and 2x) {}\n",
      game.ShownMs, game.ShownMs / emptyWindow.ShownMs, fastEnough ? "ok" : "TOO SLOW");
  fmt::print("idle main menu: {:.1f}% of a core (under 5%) {}\n", idleShare * 100,
             idleEnough ? "ok" : "TOO BUSY");
  fmt::print("the same player's first start, with no pictures kept: {:.0f} ms ({:.2f}x)\n",
             first.ShownMs, first.ShownMs / emptyWindow.ShownMs);
  return fastEnough && idleEnough ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  return quarn::RunTellingFailures("brindlemoor-start-bench", Measure, argc, argv);
}
