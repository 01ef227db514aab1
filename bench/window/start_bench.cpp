// How long a returning player waits for the main menu, beside an empty Qt Quick window in the
// same run, and what the idle menu costs the processor. Offscreen, on the software renderer.
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <fmt/core.h>

#include "app/window/frame_pulse.h"
#include "app/window/window_floor.h"
#include "core/log/log_system.h"
#include "core/random/guid.h"
#include "data/game_data/load_game_data.h"
#include "data/saves/game_save_file.h"

namespace {

namespace fs = std::filesystem;
using namespace quarn;
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// An empty Qt Quick window, from nothing to its first rendered frame.
double EmptyWindowMs() {
  const auto start = Clock::now();
  QQmlEngine engine;
  QQuickWindow window;
  window.resize(540, 960);
  QQmlComponent component(&engine);
  component.setData("import QtQuick\nItem { anchors.fill: parent }", QUrl());
  std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
  item->setParentItem(window.contentItem());
  window.show();
  window.grabWindow();
  return MsSince(start);
}

/// The state of a player who has played before, written as the game writes it.
void WriteReturningPlayer(const fs::path& folder, const FolderResources& resources) {
  const GameDataProvider data = LoadGameData(resources);
  const SystemClock clock;
  MemoryPreferences preferences;
  Client client({data, clock, preferences, {}});
  client.Data.Account.Language = static_cast<int>(SystemLanguage::English);
  GameSaveFile(folder).SaveGameContext(client.Data.Game);
}

struct Start {
  double ToMenuMs = 0;
  double IdleCpuShare = 0;
};

/// The game's own start, from reading its data to the main menu on the screen, with real frames;
/// then the menu left idle for `idleSeconds`.
Start ReturningPlayerStart(const fs::path& folder, const FolderResources& resources,
                           const fs::path& shipped, double idleSeconds) {
  Start measured;
  const auto start = Clock::now();
  const GameDataProvider data = LoadGameData(resources);
  GameSaveFile saves(folder);
  const LoadedSave loaded = saves.Load();
  if (loaded.Outcome != SaveLoadOutcome::Loaded) fmt::print(stderr, "The save didn't load\n");
  const SystemClock clock;
  MemoryPreferences preferences;
  ClientSetup setup{data, clock, preferences, {}};
  setup.Saves = &saves;
  setup.SavedGame = loaded.Save;
  GameWindow window({.ArtFolder = shipped / "art", .FontFolder = shipped / "fonts"});
  window.Window().show();
  Client client(setup);
  WindowFloor floor(client, window, {resources, shipped / "art"});
  floor.Start();

  std::optional<Clock::time_point> idleFrom;
  double idleCpuFrom = 0;
  FramePulse pulse(
      window,
      [&] {
        if (!idleFrom && floor.MainMenu.View()) {
          window.Grab();  // the menu on the screen
          measured.ToMenuMs = MsSince(start);
          idleFrom = Clock::now();
          idleCpuFrom = CpuSeconds();
        }
        return idleFrom && MsSince(*idleFrom) >= idleSeconds * 1000;
      },
      [&] {
        measured.IdleCpuShare = (CpuSeconds() - idleCpuFrom) / (MsSince(*idleFrom) / 1000);
        QCoreApplication::quit();
      });
  QGuiApplication::exec();
  return measured;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  ErrorsOnlyLog log;
  Log::Init(&log);
  QGuiApplication qt(argc, argv);

  const fs::path shipped = ShippedResourcesFolder();
  const FolderResources resources(shipped);
  const fs::path folder =
      fs::temp_directory_path() / ("brindlemoor-bench-" + GuidSource().New().ToString());
  WriteReturningPlayer(folder, resources);

  EmptyWindowMs();  // Qt's own first-use costs (fonts, plugins) go to neither side
  const double emptyMs = EmptyWindowMs();
  const Start game = ReturningPlayerStart(folder, resources, shipped, 3);
  std::error_code ignored;
  fs::remove_all(folder, ignored);

  const bool fastEnough = game.ToMenuMs <= 1000 && game.ToMenuMs <= 3 * emptyMs;
  const bool idleEnough = game.IdleCpuShare < 0.05;
  fmt::print("empty Qt Quick window to its first frame: {:.1f} ms\n", emptyMs);
  fmt::print(
      "returning player's start to the main menu: {:.1f} ms ({:.1f}x the empty window; "
      "at most 1000 ms and 3x) {}\n",
      game.ToMenuMs, game.ToMenuMs / emptyMs, fastEnough ? "ok" : "TOO SLOW");
  fmt::print("idle main menu: {:.1f}% of a core (under 5%) {}\n", game.IdleCpuShare * 100,
             idleEnough ? "ok" : "TOO BUSY");
  return fastEnough && idleEnough ? 0 : 1;
}
