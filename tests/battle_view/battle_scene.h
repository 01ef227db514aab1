#pragma once

#include "app/window/manual_scene.h"
#include "support/battle_fixture.h"
#include "support/menu_scene.h"

namespace quarn {

/// The whole game in its window, taken into an offline battle against the bot.
class BattleScene {
 public:
  explicit BattleScene(const BattleOptions& options = {}, int width = 540, int height = 960)
      : Scene(PastTheTutorials(
            {.Width = width,
             .Height = height,
             .EditGameData =
                 [&](GameDataProvider& data) {
                   if (!options.IsLive) Still(data.Settings);
                 },
             // the name the battle is joined under
             .EditPlayer = [](Client& game) { game.Data.Profile.PlayerNickname = "Tester"; }})) {
    Scene.Window.Window().show();
    (void)Scene.PlayUntil([&] { return Scene.Floor->Menus.MainMenu.View(); }, 3000);
    Join(options);
  }

  /// Joins and starts a battle against the bot, and plays through the countdown to a second of
  /// battle time.
  void Join(const BattleOptions& options = {}) {
    Game().Net.Invoker.Invoke(MakeJoin(Game().Data.GameData, options));
    Match().Offline = true;
    if (Match().Is(BattleStatus::Waiting))
      Game().Net.Invoker.Invoke(StartBattleCommandData{.Time = Game().Data.Time.GetTime()});
    Scene.Step();
    (void)Scene.PlayUntil([&] { return Now() >= 1000; }, 10'000);
  }

  Client& Game() { return *Scene.Game; }
  BoardPresenters& Boards() { return Scene.Floor->Boards; }
  MatchContext& Match() { return Game().Data.Match.GetContext(); }
  BattleContext& Own() { return *Game().Data.Match.GetOwnContext(); }
  BattleContext& Enemy() { return *Game().Data.Match.GetEnemyContext(); }
  int Now() { return Game().Data.Time.GetBattleTime(Own()); }

  ManualScene Scene;

 private:
  /// No waves, no bot moves, no crits: nothing happens by itself.
  static void Still(GlobalSettingsEntity& settings) {
    settings.GameSettings.DisableBotLogic = true;
    settings.TowerSettings.CritChance = 0;
    for (auto* segments :
         {&settings.WavesSettings.WaveSegments, &settings.WavesSettings.CoopWaveSegments}) {
      for (WaveSegmentEntity& segment : *segments) {
        segment.Duration = 100'000;
        for (WaveSegmentMobEntity& row : segment.WaveSegmentMobEntities) row.WaveMobCount = 0;
      }
    }
  }
};

}  // namespace quarn
