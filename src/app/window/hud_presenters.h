/*
 * Builds the presenters that draw one battle's HUD as direct members and starts them in one call.
 * The constructor binds references to the client, the window and the shared services, and the
 * member initializers below then build each presenter from them. Most presenters share the one
 * HudScreen, while the burning mode popup, the tutorial popup and the results work without it.
 * Nothing here is subscribed until Start, which hands the client's command streams to the
 * presenters that need them.
 */
#pragma once

#include "app/client/client.h"
#include "app/window/board_presenters.h"
#include "battle_view/hud/battle_hud_presenter.h"
#include "battle_view/hud/battle_notice_presenter.h"
#include "battle_view/hud/battle_results_presenter.h"
#include "battle_view/hud/boss_reel_presenter.h"
#include "battle_view/hud/burning_mode_presenters.h"
#include "battle_view/hud/hud_presenters.h"
#include "battle_view/hud/power_up_bar_presenter.h"
#include "battle_view/hud/tutorial_overlay_presenter.h"
#include "battle_view/hud/tutorial_popup_presenter.h"
#include "engine/window/game_window.h"

namespace quarn {

/// The battle's HUD, its power-up bar and burning mode, the tutorial's overlay and the results
/// dialog, over one client.
struct HudPresenters : Pinned {
  // Binds the references only; the presenters come from their default initializers, which already
  // read the client's data and the boards. Both therefore have to be fully built before this runs.
  HudPresenters(Client& game, GameWindow& window, AssetLoader& assets, ButtonClickSystem& clicks,
                const LocalizationManager& texts, BoardPresenters& boards, PopupSystem& popups,
                CommonPopupSystem& commonPopups)
      : Game(game),
        Window(window),
        Assets(assets),
        Clicks(clicks),
        Texts(texts),
        Boards(boards),
        Popups(popups),
        CommonPopups(commonPopups) {}

  /// Subscribes each to what it draws on.
  void Start() {
    // The two command streams that the calls below share. Some presenters take one of them,
    // Counters and PowerUpBar take both, and a Start without arguments gets neither.
    const auto& completed = Game.Commands.Received.Stream;
    const auto& syncs = Game.Commands.Sync.Stream();
    Timer.Start(completed);
    Counters.Start(completed, syncs);
    WaveAndBoss.Start(completed);
    Notice.Start(completed, Game.Battle.Lifecycle.Leave.WentOnAgainstTheBot());
    Buttons.Start(syncs);
    Burning.Start(syncs);
    BurningPopup.Start();
    BossReel.Start(completed);
    PowerUpBar.Start(completed, syncs, Game.Battle.PowerUpTutorial.Changed());
    Tutorial.Start();
    TutorialPopup.Start();
    Results.Start();
    // Last, so that whatever it does with Hud as it starts finds the other presenters already
    // started.
    Maker.Start();
  }

  // Members are initialized in the order they are declared, whatever the constructor's list says.
  // These references must stay above the presenters, whose initializers read them, and what they
  // refer to must outlive this struct.
  Client& Game;
  GameWindow& Window;
  AssetLoader& Assets;
  ButtonClickSystem& Clicks;
  const LocalizationManager& Texts;
  BoardPresenters& Boards;
  PopupSystem& Popups;
  CommonPopupSystem& CommonPopups;

  // Declared before the presenters that are given it, so it exists when they are built and is
  // destroyed after them.
  HudScreen Hud;
  BattleHudPresenter Maker{Hud, Boards.Screen, Assets};
  BattleTimePresenter Timer{Hud, Game.Data.Match, Game.Data.Time, Game.Data.Settings.WavesSettings,
                            Game.Core.Timers};
  BattleCountersPresenter Counters{Hud, Game.Data.Match, Game.Data.Time, Game.Commands.Mobs,
                                   Game.Core.Timers};
  WaveAndBossPresenter WaveAndBoss{Hud, Game.Data.Match, Game.Data.Time,
                                   Game.Data.Settings.WavesSettings, Texts};
  BattleNoticePresenter Notice{
      Hud,   Game.Data.Match, Game.Data.Time, Game.Data.Settings.WavesSettings,
      Texts, Game.Core.Timers};
  BattleButtonsPresenter Buttons{Hud,
                                 Game.Data.Match,
                                 Game.Commands.TowerPlacement,
                                 Game.Battle.TowerSpawner,
                                 Game.Meta.TutorialBuilds,
                                 Game.Battle.Lifecycle.Leave,
                                 Clicks,
                                 Popups,
                                 Texts};
  BurningModePresenter Burning{Hud, Game.Data.Account, Game.Data.Match, Game.Meta.BurningMode,
                               Clicks};
  BurningModePopupPresenter BurningPopup{Game.Meta.BurningMode, Texts, Popups};
  BossReelPresenter BossReel{Hud, Game.Data.GameData, Game.Data.Match};
  PowerUpBarPresenter PowerUpBar{Hud,
                                 Game.Data.Match,
                                 Game.Battle.PowerUps,
                                 Game.Data.Settings.BattleSettings,
                                 Game.Data.Settings.AssetSettings.TowerFrames,
                                 Clicks};
  TutorialOverlayPresenter Tutorial{Hud,
                                    Game.Meta.TutorialOverlay,
                                    Texts,
                                    Game.Data.Match,
                                    Game.Battle.StackRules,
                                    Boards.MapPositions};
  TutorialPopupPresenter TutorialPopup{Game.Meta.TutorialOverlay, CommonPopups,
                                       Game.Meta.TutorialFinishStep};
  // Takes the window's dialog layer instead of Hud. The layer is asked for once, while this struct
  // is being built.
  BattleResultsPresenter Results{Game.Battle.Lifecycle.Results,
                                 Game.Battle.Lifecycle.Close,
                                 Game.Data.Match,
                                 Texts,
                                 Assets,
                                 Clicks,
                                 Game.Data.Settings.AssetSettings.TowerFrames,
                                 Window.DialogLayer()};
};

}  // namespace quarn
