// The frames of the main menu's busiest moments: its first second, while it builds ahead what a
// tap may open, switching to each tab for the first time and again, and scrolling the deck tab's
// whole collection down and up, offscreen on the software renderer. A frame is the game's step and
// the drawing of the window; the worst is what a player would see stutter. With any argument, every
// frame's time is listed too.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <fmt/core.h>

#include "app/window/manual_scene.h"
#include "core/log/log_system.h"
#include "offscreen_bench.h"

namespace {

using namespace quarn;
using Clock = std::chrono::steady_clock;

constexpr double FrameBudgetMs = 33;
constexpr int SettleFrames = 20;  // after a switch: the page's motions and its pictures
constexpr int FirstFrames = 60;   // a second of the idle main menu
constexpr double ScrollPerFrame = 24;

/// The frames of one moment, in ms each.
struct Moment {
  std::string Name;
  std::vector<double> Frames;

  double Worst() const { return Frames.empty() ? 0 : *std::ranges::max_element(Frames); }
  double Mean() const {
    double sum = 0;
    for (const double frame : Frames) sum += frame;
    return Frames.empty() ? 0 : sum / static_cast<double>(Frames.size());
  }
};

/// One step of the game and the window drawn; `before` runs first, inside the timing.
double Frame(ManualScene& scene, const std::function<void()>& before = {}) {
  const auto start = Clock::now();
  if (before) before();
  scene.Step();
  (void)scene.Grab();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Moment SwitchTo(ManualScene& scene, MenuType tab, const std::string& name) {
  Moment moment{name, {}};
  moment.Frames.push_back(Frame(scene, [&] { scene.Game->State.Menus.Open(tab); }));
  for (int i = 0; i < SettleFrames; ++i) moment.Frames.push_back(Frame(scene));
  return moment;
}

/// Down to the end of the collection and back to its top, a frame for each step.
Moment ScrollCollection(ManualScene& scene) {
  Moment moment{"scroll the collection down and up", {}};
  QQuickItem* deck = scene.Floor->Decks.Deck.View();
  QQuickItem* collection = deck ? FindItem(*deck, "collection") : nullptr;
  if (!collection) return moment;
  const double end =
      std::max(0.0, collection->property("contentHeight").toReal() - collection->height());
  for (const double direction : {1.0, -1.0}) {
    for (double y = direction > 0 ? 0 : end; direction > 0 ? y < end : y > 0;
         y += direction * ScrollPerFrame) {
      moment.Frames.push_back(
          Frame(scene, [&] { collection->setProperty("contentY", std::clamp(y, 0.0, end)); }));
    }
  }
  return moment;
}

}  // namespace

int main(int argc, char** argv) {
  const OffscreenBench process;
  QGuiApplication qt(argc, argv);

  ManualScene scene({.EditSetup = [](ClientSetup& setup) {
    setup.Dev.SkipBattleTutorial = true;
    setup.Dev.SkipMenuTutorial = true;
  }});
  scene.Window.Window().show();
  if (!scene.PlayUntil([&] { return scene.Floor->Menus.MainMenu.View() != nullptr; }, 10000)) {
    fmt::print(stderr, "The main menu never opened\n");
    return 1;
  }
  std::vector<Moment> moments;
  moments.push_back({"the main menu's first second", {}});
  for (int i = 0; i < FirstFrames; ++i) moments.back().Frames.push_back(Frame(scene));

  for (const char* round : {"first", "again"}) {
    for (const auto& [tab, name] :
         {std::pair{MenuType::Shop, "shop"}, {MenuType::Deck, "deck"}, {MenuType::Main, "battle"}})
      moments.push_back(SwitchTo(scene, tab, fmt::format("switch to the {} tab, {}", name, round)));
  }
  moments.push_back(SwitchTo(scene, MenuType::Deck, "back to the deck tab"));
  moments.push_back(ScrollCollection(scene));

  bool smooth = true;
  for (const Moment& moment : moments) {
    const bool ok = !moment.Frames.empty() && moment.Worst() <= FrameBudgetMs;
    smooth = smooth && ok;
    fmt::print("{:<40} {:>3} frames, worst {:5.1f} ms, mean {:5.1f} ms {}\n", moment.Name,
               moment.Frames.size(), moment.Worst(), moment.Mean(), ok ? "ok" : "TOO SLOW");
    if (argc > 1) {
      for (const double frame : moment.Frames) fmt::print(" {:.0f}", frame);
      fmt::print("\n");
    }
  }
  fmt::print("no frame beyond {:.0f} ms: {}\n", FrameBudgetMs, smooth ? "yes" : "NO");
  return smooth ? 0 : 1;
}
