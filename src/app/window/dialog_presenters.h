#pragma once

#include "app/client/client.h"
#include "engine/window/game_window.h"
#include "ui/dialogs/loading_view.h"
#include "ui/dialogs/popup_presenter.h"
#include "ui/dialogs/popup_system.h"
#include "ui/dialogs/reconnect_popup.h"
#include "ui/dialogs/timer_presenter.h"

namespace quarn {

/// The dialogs: the one queue of data-driven dialogs and the shell that draws them, the
/// countdowns, the loading dialog, and the presenters of the dialogs with a layout of their own.
struct DialogPresenters : Pinned {
  DialogPresenters(Client& game, GameWindow& window, AssetLoader& assets, ButtonClickSystem& clicks,
                   const LocalizationManager& texts)
      : Game(game),
        Assets(assets),
        Renderer(Popups, game.Data.Settings.AssetSettings.PopupLayers, assets, clicks,
                 game.Core.Updates, window.DialogLayer()),
        Loading(window.DialogLayer()),
        Reconnect(game.State.GameState, Popups, texts, game.Core.Timers, [&game] {
          game.State.Local.ReactiveLocalGameState.Set(LocalGameState::Idle);
          game.Net.MasterServer.ConnectToMaster();
        }) {}

  void Start() {
    Renderer.Start();
    Loading.Start(Assets);
    Timers.Start();
    Reconnect.Start();
  }

  Client& Game;
  AssetLoader& Assets;
  PopupSystem Popups;
  PopupPresenter Renderer;
  TimerPresenter Timers{Game.Data.Time, Game.Core.Timers};
  LoadingPresenter Loading;
  ReconnectToMasterPopupSystem Reconnect;
};

}  // namespace quarn
