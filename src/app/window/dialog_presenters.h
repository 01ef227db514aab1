#pragma once

#include "app/client/client.h"
#include "engine/window/game_window.h"
#include "ui/dialogs/popup_presenter.h"
#include "ui/dialogs/popup_system.h"

namespace quarn {

/// The dialogs: the one queue of data-driven dialogs and the shell that draws them, and the
/// presenters of the dialogs with a layout of their own.
struct DialogPresenters : Pinned {
  DialogPresenters(Client& game, GameWindow& window, AssetLoader& assets, ButtonClickSystem& clicks)
      : Renderer(Popups, game.Data.Settings.AssetSettings.PopupLayers, assets, clicks,
                 game.Core.Updates, window.DialogLayer()) {}

  void Start() { Renderer.Start(); }

  PopupSystem Popups;
  PopupPresenter Renderer;
};

}  // namespace quarn
