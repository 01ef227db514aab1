#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <optional>

#include <QGuiApplication>
#include <QIcon>
#include <fmt/core.h>

#include "app/mains/command_line.h"
#include "app/window/data_folder_lock.h"
#include "app/window/frame_pulse.h"
#include "app/window/notice/notice.h"
#include "app/window/notice/refusals.h"
#include "app/window/notice/save_notices.h"
#include "app/window/window_floor.h"
#include "core/files/file_preferences.h"
#include "core/files/user_folders.h"
#include "core/log/log_system.h"
#include "core/util/program.h"
#include "core/util/thread_priority.h"
#include "core/util/version.h"
#include "data/game_data/load_game_data.h"
#include "data/saves/game_save_file.h"
#include "engine/device/qt_http_client.h"
#include "engine/device/qt_sound_adapter.h"
#include "ui/menus/language/language_system.h"

namespace {

namespace fs = std::filesystem;
using namespace quarn;

std::atomic<bool> stopRequested = false;  // by a signal, for the next frame to act on

void RequestStop(int) {
  stopRequested = true;
}

bool HasDisplay() {
  return std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

/// What the game stands on, from the build's resources folder.
struct Shipped {
  fs::path Folder = ShippedResourcesFolder();
  FolderResources Resources{Folder};
  fs::path Art = Folder / "art";
};

/// Tells the player why the game can't go on, in the window, and waits for them to close it. No
/// save has been read, so the device's language tells it; its texts are read only then.
int Refuse(GameWindow& window, const Shipped& shipped,
           const std::function<PlayerNotice(const LocalizationManager&)>& tell) {
  const LocalizationManager texts(
      shipped.Resources,
      PickStartLanguage(static_cast<int>(SystemLanguage::Unknown), DeviceLanguage()));
  const PlayerNotice refusal = tell(texts);
  fmt::print(stderr, "{}\n{}\n", refusal.Title, refusal.Message);
  TaskTrackerSystem tasks;
  AssetLoader assets(window.Engine(), tasks, texts, shipped.Art);
  if (!ShowNotice(assets, window.DialogLayer(), refusal.Title, refusal.Message,
                  [&window] { window.Window().close(); }))
    return 1;
  FramePulse pulse(
      window, [] { return stopRequested.load(); }, [&window] { window.Window().close(); });
  QGuiApplication::exec();
  return 1;
}

/// Connects a log for as long as it lives, then gives back the one before.
class LogScope {
 public:
  explicit LogScope(ILogSystem& log) : _previous(Log::Init(&log)) {}
  ~LogScope() { Log::Init(_previous); }
  LogScope(const LogScope&) = delete;
  LogScope& operator=(const LogScope&) = delete;

 private:
  ILogSystem* _previous;
};

int Play(ILogSystem& console, const std::string& dataDir, const std::string& server,
         const DevSettings& dev, FontWarmUp& fonts) {
  const Shipped shipped;
  // Read while the window is made, on a thread of its own: it needs nothing of Qt's, and is waited
  // for only after the window, so it gives way to the main and QML loader threads.
  std::future<GameDataProvider> loading = std::async(std::launch::async, [&shipped] {
    GiveWayToOtherThreads();
    return LoadGameData(shipped.Resources);
  });
  // Found before the window, which keeps its pictures in one of them; a failure is told in it.
  UserFolders folders;
  std::string noFolders;
  try {
    folders = FindUserFolders(dataDir);
  } catch (const std::exception& error) {
    noFolders = error.what();
  }
  GameWindow window({.ArtFolder = shipped.Art,
                     .FontFolder = shipped.Folder / "fonts",
                     .Fonts = &fonts,
                     .SpriteCache = folders.Cache,
                     .TextSizes = WindowFloor::FirstScreenTextSizes(),
                     .BoldTextSizes = WindowFloor::FirstScreenBoldTextSizes(),
                     .Templates = WindowFloor::FirstScreenTemplates()});
  window.Window().setIcon(QIcon(QString::fromStdString((shipped.Art / "icon.svg").string())));
  window.Window().show();

  if (!noFolders.empty()) {
    return Refuse(window, shipped, [&](const LocalizationManager& texts) {
      return NowhereToKeepTheGame(texts, noFolders);
    });
  }
  const DataFolderLock lock(folders.Data);
  if (!lock.IsHeld()) {
    return Refuse(window, shipped, [&](const LocalizationManager& texts) {
      return lock.IsTakenByAnother() ? SecondCopy(texts, folders.Data)
                                     : UnwritableDataFolder(texts, folders.Data);
    });
  }
  std::optional<GameDataProvider> gameData;
  try {
    gameData.emplace(loading.get());
  } catch (const std::exception& error) {
    const std::string why = error.what();
    return Refuse(window, shipped,
                  [&](const LocalizationManager& texts) { return UnreadableGameData(texts, why); });
  }

  GameSaveFile saves(folders.Data);
  const LoadedSave loaded = saves.Load();
  FilePreferences preferences(folders.Config / "preferences.json");
  QtSoundAdapter sound(shipped.Folder / "sounds");
  QtHttpClient http;
  const SystemClock clock;
  ClientSetup setup{*gameData, clock, preferences, dev};
  setup.CommandServer = {&http, ""};  // the command server stays offline in this build
  setup.RoomServer = RoomServiceSettings{.Server = server};  // empty: this machine's own
  setup.Folders = folders;
  setup.Saves = saves.IsWritable() ? &saves : nullptr;
  setup.SavedGame = loaded.Save;
  setup.Sound = &sound;

  Client client(setup);
  // While the client lives, its log reaches the crash reporter too (in the state folder).
  LogSystem gameLog(console, client.Meta.CrashReporter);
  const LogScope logScope(gameLog);
  WindowFloor floor(client, window, {shipped.Resources, shipped.Art});
  floor.Start();
  TellOfTheSave(floor, loaded, folders.Data, saves.IsWritable());

  FramePulse pulse(
      window, [] { return stopRequested.load(); }, [&window] { window.Window().close(); });
  QGuiApplication::exec();
  client.Suspend();
  preferences.Flush();
  return 0;
}

int Run(int argc, char** argv) {
  // Connected before anything else: reading the developer switches has something to say already.
  ConsoleLog log;
  const LogScope logScope(log);

  CLI::App app("A two-player tower-defence game on the moor.", "brindlemoor");
  app.set_version_flag("--version", fmt::format("Brindlemoor {}", AppVersion()));
  std::string dataDir;
  std::string server;
  std::vector<std::string> devSwitches;
  app.add_option("--data-dir", dataDir,
                 "The folder for the save and preferences, in place of the XDG folders");
  app.add_option("--server", server,
                 "The room service, HOST:PORT; without it the game uses this machine's own, "
                 "and hosts one itself when none answers");
  app.add_option("--dev", devSwitches,
                 "A developer switch, NAME or NAME=VALUE, such as OfflineMode or "
                 "AdditionalHardMoney=100; may be given more than once")
      ->allow_extra_args(false);
  if (const std::optional<int> exit = ParseCommandLine(app, argc, argv)) return *exit;

  DevSettings dev;
  try {
    dev = ParseDevSettings(devSwitches);
  } catch (const std::invalid_argument& error) {
    fmt::print(stderr, "brindlemoor: {}\n", error.what());
    return BadCommandLineExit;
  }
  if (!HasDisplay()) {
    fmt::print(stderr,
               "Brindlemoor needs a desktop to draw its window on, and found none (neither "
               "DISPLAY nor WAYLAND_DISPLAY is set).\n");
    return 1;
  }

  FontWarmUp fonts;  // read while Qt sets itself up
  QGuiApplication qt(argc, argv);
  QGuiApplication::setApplicationName("Brindlemoor");
  QGuiApplication::setDesktopFileName("brindlemoor");  // the desktop entry, for its icon and name
  std::signal(SIGTERM, RequestStop);
  std::signal(SIGINT, RequestStop);
  return Play(log, dataDir, server, dev, fonts);
}

}  // namespace

int main(int argc, char** argv) {
  return quarn::RunTellingFailures("brindlemoor", Run, argc, argv);
}
