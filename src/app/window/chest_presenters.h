/*
 * Joins the cards chest dialog to the progress display that leads to it. The dialog is built from
 * the client's wallets, purchases and game data; the progress display then receives that dialog,
 * the main menu's tab event and the chest's price as the amount to reach. Both are started
 * together, once the main menu is running.
 */
#pragma once

#include "app/client/client.h"
#include "engine/window/game_window.h"
#include "screens/loot/cards_chest_popup_presenter.h"
#include "screens/loot/cards_chest_progress.h"
#include "ui/menus/main_menu/main_menu_presenter.h"

namespace quarn {

/// The watch chest: its button on the battle tab, and the dialog that trades runes for chests.
struct ChestPresenters : Pinned {
  // `Progress` finds a menu page through a callback that captures `this` and reads `MainMenu`, so
  // this object has to stay where it was constructed for as long as `Progress` may call it.
  ChestPresenters(Client& game, GameWindow& window, AssetLoader& assets,
                  const LocalizationManager& texts, ButtonClickSystem& clicks,
                  const MainMenuPresenter& mainMenu, PopupSystem& popups,
                  CoinSourceService& coinSources)
      : MainMenu(mainMenu),
        Popup({.Assets = assets,
               .DialogLayer = window.DialogLayer(),
               .GameData = game.Data.GameData,
               .Wallets = game.Data.Wallets,
               .PlayerId = game.Data.Profile.PlayerGuid,
               .Purchases = game.Meta.Purchases,
               .Popups = popups,
               .Texts = texts,
               .Clicks = clicks}),
        Progress({.TabOpened = mainMenu.TabOpened(),
                  .Assets = assets,
                  .Clicks = clicks,
                  .Popup = Popup,
                  .CoinSources = coinSources,
                  .RequiredAmount = game.Data.Settings.ShopSettings.CardsChestPrice.Amount},
                 [this](MenuType tab) { return MainMenu.Page(tab); }) {}

  /// After the main menu's presenter has started.
  void Start() {
    Popup.Start();
    Progress.Start();
  }

  const MainMenuPresenter& MainMenu;
  // Must stay above `Progress`, whose constructor is handed this dialog.
  CardsChestPopupPresenter Popup;
  CardsChestProgressPresenter Progress;
};

}  // namespace quarn
