/*
 * Builds the deck tab and the tower description dialog on one shared description service. The
 * constructor only binds references; the member initialisers then build the service, the dialog
 * that uses it, and the deck tab, which receives both. `Start` runs the dialog before the tab.
 */
#pragma once

#include "app/client/client.h"
#include "engine/window/game_window.h"
#include "screens/towers/deck_presenter.h"
#include "ui/menus/main_menu/main_menu_presenter.h"
#include "ui/text/price_string_service.h"

namespace quarn {

/// The deck tab and the tower description dialog, over the client's decks and cards.
struct DeckPresenters : Pinned {
  DeckPresenters(Client& game, GameWindow& window, AssetLoader& assets, ButtonClickSystem& clicks,
                 const LocalizationManager& texts, const PriceStringService& prices,
                 const MainMenuPresenter& mainMenu)
      : Game(game),
        Window(window),
        Assets(assets),
        Clicks(clicks),
        Texts(texts),
        Prices(prices),
        MainMenu(mainMenu) {}

  void Start() {
    Popup.Start();
    Deck.Start();
  }

  // The initialisers below read these references, so they must be declared before them.
  Client& Game;
  GameWindow& Window;
  AssetLoader& Assets;
  ButtonClickSystem& Clicks;
  const LocalizationManager& Texts;
  const PriceStringService& Prices;
  const MainMenuPresenter& MainMenu;

  // One instance serves the dialog and the deck tab, so both draw on the same source for a tower's
  // description.
  TowerDescriptionService Descriptions{{Game.Battle.Characteristics, Texts, Game.Data.Settings,
                                        Game.Data.Account, Game.Data.Wallets,
                                        Game.Data.Profile.PlayerGuid, Prices}};
  // Declared between the two objects it links: it takes `Descriptions` and is itself passed to
  // `Deck`.
  TowerDescriptionPopupPresenter Popup{
      {Assets, Clicks, Window.DialogLayer(), Texts, Descriptions, Game.Data.Settings.TowerSettings,
       Game.Data.Settings.AssetSettings.TowerFrames.LargeFrames, Game.Data.Account,
       Game.Meta.DeckTowers, Game.Meta.CardUpgrades, Game.Meta.MenuAnalytics,
       Game.Commands.Sync.Stream()}};
  // The outer braces initialise the member, the inner ones its constructor's single bundle of
  // ports. That bundle is positional, so the order of the entries matters.
  DeckPresenter Deck{{Game.State.Menus, Assets, Clicks, Texts, Game.Data.Settings,
                      Game.Data.GameData.Towers, Game.Data.Account, Game.State.Local,
                      Game.Meta.DeckTowers, Game.Meta.DeckTabs, Game.Commands.Sync.Stream(),
                      Game.Commands.Received.Stream, Game.Core.Updates, Descriptions, Popup,
                      MainMenu}};
};

}  // namespace quarn
