// The frames of a late battle with both boards full, offscreen on the software renderer with every
// frame drawn, beside a bare Qt Quick window moving as many sprites in the same run; the game's own
// code time in each frame; and the memory after each of a row of battles.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <fmt/core.h>
#include <unistd.h>

#include "app/window/manual_scene.h"
#include "core/log/log_system.h"
#include "offscreen_bench.h"

namespace {

using namespace quarn;
using Clock = std::chrono::steady_clock;

constexpr int MeasuredFrames = 600;
constexpr int LateMs = 150'000;  // of battle before the frames are measured
constexpr int Battles = 20;
constexpr int BattleMs = 30'000;  // of each battle of the row

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return values[at];
}

double Mean(const std::vector<double>& values) {
  double sum = 0;
  for (const double value : values) sum += value;
  return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

/// Resident memory of this process, in MB.
double RssMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// A returning player's game whose battles are found at once against the bot, with a purse deep
/// enough to fill a board.
ManualSceneOptions Returning() {
  return {.EditSetup =
              [](ClientSetup& setup) {
                setup.OfflineRoom = true;
                setup.Dev.SkipBattleTutorial = true;
                setup.Dev.SkipMenuTutorial = true;
              },
          .EditGameData =
              [](GameDataProvider& data) {
                data.Settings.BattleSettings.Wallet["item.coin"] = 1'000'000;
                data.Settings.BattleSettings.PlayerLifeCount = 1'000;  // nobody loses early
              },
          .EditPlayer =
              [](Client& game) {
                game.Data.Account.GdprConsentReceived = true;
                game.Data.Profile.PlayerNickname = "Heath";
              }};
}

bool Join(ManualScene& scene) {
  Client& game = *scene.Game;
  (void)scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View() != nullptr; }, 5000);
  game.Battle.Lifecycle.Connect.ConnectToBattle(BattleType::ClassicPvp);
  return scene.PlayUntil(
      [&] {
        const BattleContext* own = game.Data.Match.GetOwnContext();
        return game.Data.Match.GetContext().Is(BattleStatus::InBattle) && own &&
               game.Data.Time.GetBattleTime(*own) > 0;
      },
      30'000);
}

/// Builds on both boards until neither takes another tower.
void FillBoards(ManualScene& scene) {
  Client& game = *scene.Game;
  for (const bool isEnemy : {false, true}) {
    const auto board = [&] {
      return isEnemy ? game.Data.Match.GetEnemyContext() : game.Data.Match.GetOwnContext();
    };
    std::size_t before = 0;
    do {
      if (!board()) break;
      before = board()->SpawnedTowers.size();
      for (int i = 0; i < 8; ++i) game.Battle.TowerSpawner.SpawnTower(isEnemy);
      scene.Step();
    } while (board() && board()->SpawnedTowers.size() != before);
  }
}

void LeaveAndClose(ManualScene& scene) {
  Client& game = *scene.Game;
  game.Battle.Lifecycle.Leave.LeaveBattle();
  (void)scene.PlayUntil([&] { return game.Data.Match.GetContext().Is(BattleStatus::Finished); },
                        3000);
  game.Battle.Lifecycle.Close.CloseBattle();
  scene.Play(500);
}

struct Frames {
  std::vector<double> Whole;  // the step and the drawing
  std::vector<double> Game;   // the client's own advance
};

/// A late battle's frames, each the game's step and the whole window drawn.
Frames LateBattle(ManualScene& scene, int& sprites) {
  Frames frames;
  if (!Join(scene)) {
    fmt::print(stderr, "The battle never started\n");
    return frames;
  }
  Client& game = *scene.Game;
  FillBoards(scene);
  fmt::print("filled: {} own towers, {} enemy towers\n",
             game.Data.Match.GetOwnContext()->SpawnedTowers.size(),
             game.Data.Match.GetEnemyContext()->SpawnedTowers.size());
  scene.Play(LateMs);
  FillBoards(scene);  // what stacking or the waves freed
  fmt::print("late: wave segment {}\n", game.Data.Match.GetContext().CurrentWaveSegment);
  for (int i = 0; i < MeasuredFrames; ++i) {
    const auto start = Clock::now();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scene.Clock.Advance(ManualScene::FrameMs);
    // The window's step is the client's advance and then the animations: timed apart.
    const auto gameStart = Clock::now();
    game.Advance(ManualScene::FrameMs);
    frames.Game.push_back(MsSince(gameStart));
    scene.Window.SetFrameHandler({});
    scene.Window.Step(ManualScene::FrameMs);
    scene.Window.SetFrameHandler([&game](int elapsedMs) { game.Advance(elapsedMs); });
    (void)scene.Grab();
    frames.Whole.push_back(MsSince(start));
  }
  sprites = 0;
  if (QQuickItem* layer = scene.Floor->Boards.Screen.ActorLayer()) {
    WalkItems(*layer, [&](QQuickItem& item) { sprites += item.isVisible(); });
  }
  const BattleContext* own = game.Data.Match.GetOwnContext();
  const BattleContext* enemy = game.Data.Match.GetEnemyContext();
  fmt::print("late battle: {} own towers, {} enemy towers, {} own mobs, {} enemy mobs, {} items\n",
             own ? own->SpawnedTowers.size() : 0, enemy ? enemy->SpawnedTowers.size() : 0,
             own ? own->SpawnedMobs.size() : 0, enemy ? enemy->SpawnedMobs.size() : 0, sprites);
  LeaveAndClose(scene);
  return frames;
}

/// As many pictures as the battle's items, each moving every frame, in a bare Qt Quick window.
std::vector<double> BareSprites(int sprites, const std::filesystem::path& picture) {
  QQmlEngine engine;
  QQuickWindow window;
  window.resize(540, 960);
  QQmlComponent component(&engine);
  component.setData(QByteArray("import QtQuick\nImage { width: 48; height: 48; sourceSize: "
                               "Qt.size(48, 48); source: \"file:") +
                        QByteArray::fromStdString(picture.string()) + "\" }",
                    QUrl());
  std::vector<std::unique_ptr<QQuickItem>> items;
  for (int i = 0; i < sprites; ++i) {
    items.emplace_back(qobject_cast<QQuickItem*>(component.create()));
    if (items.back()) items.back()->setParentItem(window.contentItem());
  }
  window.show();
  std::vector<double> frames;
  for (int frame = 0; frame < MeasuredFrames; ++frame) {
    const auto start = Clock::now();
    QCoreApplication::processEvents();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (!items[i]) continue;
      const double t = (frame + static_cast<int>(i) * 7) % 480;
      items[i]->setPosition({t, static_cast<double>((i * 37) % 900)});
    }
    (void)window.grabWindow();
    frames.push_back(MsSince(start));
  }
  return frames;
}

}  // namespace

int main(int argc, char** argv) {
  const OffscreenBench process;
  QGuiApplication qt(argc, argv);

  int sprites = 0;
  Frames game;
  std::filesystem::path picture;
  {
    ManualScene scene(Returning());
    scene.Window.Window().show();
    picture = scene.ResourcesFolder / "art" / "Sprites" / "Towers" / "arrow.svg";
    game = LateBattle(scene, sprites);
  }
  const std::vector<double> bare = BareSprites(sprites, picture);
  fmt::print("frame, game window: p50 {:.2f} ms, p99 {:.2f} ms, worst {:.2f} ms\n",
             Percentile(game.Whole, 0.5), Percentile(game.Whole, 0.99),
             Percentile(game.Whole, 1.0));
  fmt::print("frame, bare window of {} sprites: p50 {:.2f} ms, p99 {:.2f} ms\n", sprites,
             Percentile(bare, 0.5), Percentile(bare, 0.99));
  fmt::print("p99 ratio game / bare: {:.2f}\n",
             Percentile(game.Whole, 0.99) / std::max(Percentile(bare, 0.99), 1e-6));
  fmt::print("client advance per frame: mean {:.3f} ms, p99 {:.3f} ms, worst {:.3f} ms\n",
             Mean(game.Game), Percentile(game.Game, 0.99), Percentile(game.Game, 1.0));

  ManualScene scene(Returning());
  scene.Window.Window().show();
  for (int battle = 1; battle <= Battles; ++battle) {
    if (!Join(scene)) fmt::print(stderr, "Battle {} never started\n", battle);
    FillBoards(scene);
    scene.Play(BattleMs);
    LeaveAndClose(scene);
    fmt::print("rss after battle {:2}: {:.1f} MB\n", battle, RssMb());
    std::fflush(stdout);
  }
  return 0;
}
