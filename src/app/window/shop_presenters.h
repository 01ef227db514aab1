/*
 * Builds the presenters of the shop tab and the battle tab and starts them in dependency order.
 * Items and Countdowns are shared: the main shop draws with both, the static section and the price
 * refresh use Items, and the tickets use Countdowns. The two tab presenters sit on top, each
 * listening for opened tabs and asking the main menu for the page to fill.
 */
#pragma once

#include "app/client/client.h"
#include "engine/window/game_window.h"
#include "screens/progress/battle_tab_presenter.h"
#include "screens/shop/price_refresh.h"
#include "screens/shop/shop_screen_presenter.h"
#include "screens/shop/stand_ins.h"
#include "ui/menus/main_menu/main_menu_presenter.h"

namespace quarn {

/// The shop tab, its offers and their prices, and the stand-ins of the store and the adverts; the
/// quests, the battle pass and the co-op tickets of the battle tab.
struct ShopPresenters : Pinned {
  // Stores references only; the presenters are built from them by the initializers below, so the
  // client, window and main menu presenter must already exist.
  ShopPresenters(Client& game, GameWindow& window, AssetLoader& assets,
                 const LocalizationManager& texts, ButtonClickSystem& clicks,
                 const MainMenuPresenter& mainMenu, const PriceStringService& prices,
                 PopupSystem& popups, CoinSourceService& coinSources)
      : Game(game),
        Window(window),
        Assets(assets),
        Texts(texts),
        Clicks(clicks),
        MainMenu(mainMenu),
        Prices(prices),
        Popups(popups),
        CoinSources(coinSources) {}

  /// After the main menu's presenter has started.
  void Start() {
    // Started first, since the main shop and the tickets below both rely on it.
    Countdowns.Start();
    // A loot reset asks the main shop to draw again. The callback is set before the shop starts,
    // so it is in place for the first items.
    Items.SetOnLootReset([this] { MainShop.RequestDraw(); });
    MainShop.Start();
    Screen.Start();
    PriceRefresh.Start();
    StandIns.Start();
    Quests.Start();
    BattlePass.Start();
    Tickets.Start();
    // Last, after the quests, the battle pass and the tickets that it is given.
    BattleTab.Start();
  }

  // These stay above the presenters, whose initializers read them; members are initialized in
  // declaration order.
  Client& Game;
  GameWindow& Window;
  AssetLoader& Assets;
  const LocalizationManager& Texts;
  ButtonClickSystem& Clicks;
  const MainMenuPresenter& MainMenu;
  const PriceStringService& Prices;
  PopupSystem& Popups;
  CoinSourceService& CoinSources;

  CountdownPresenter Countdowns{Game.Data.Time, Game.Core.Updates};
  // Declared ahead of MainShop, StaticShop and PriceRefresh, which all take it. The inner braces
  // fill its ports by position, so the arguments must keep the order of the ports' type.
  ShopItemPresenter Items{{Game.Data.GameData, Texts, Prices, Game.Meta.Store, Game.Meta.Ads,
                           Game.Meta.Purchases, Game.Net.Invoker, Game.Meta.MenuAnalytics,
                           Game.Meta.ResetShopLoot, Clicks, CoinSources}};
  MainShopPresenter MainShop{{Game.Data.Account.MainShopSections, Assets, Items, Texts, Countdowns,
                              Game.Core.Updates, Game.Commands.Sync.Stream()}};
  StaticShopSectionPresenter StaticShop{Game.Data.GameData, Game.Data.Shop, Items, Texts};
  // The page is fetched through a function, so the main menu is asked when a page is needed and
  // not while this struct is being built.
  ShopScreenPresenter Screen{
      {MainMenu.TabOpened(), Assets, MainShop, StaticShop, Game.Commands.Sync.Stream()},
      [this](MenuType tab) { return MainMenu.Page(tab); }};
  UpdatePriceSystem PriceRefresh{{MainShop, StaticShop, Items, Game.Meta.Store, Game.Meta.Ads,
                                  Game.Core.Updates, Game.Core.Tasks}};
  StandInDialogs StandIns{{Game.Meta.Store, Game.Meta.AdService, Popups, Texts, Game.Core.Updates}};

  // Used by the quests alone, and needs no call in Start.
  IconPresenter Icons{Assets};
  QuestsPresenter Quests{{Game.Data.Account, Game.Data.GameData, Assets, Icons, Texts,
                          Game.Meta.QuestClock, Clicks, CoinSources, Game.Commands.Sync.Stream(),
                          Window.DialogLayer()}};
  BattlePassPresenter BattlePass{{Game.Data.GameData, Game.Meta.BattlePass, Game.Data.Profile,
                                  Game.Meta.BattlePassClicks, Assets, Texts, Clicks,
                                  Game.Commands.Sync.Stream(), Window.DialogLayer()}};
  // Game.Meta.Ads appears twice because it fills two positions of the ports; dropping one would
  // shift the arguments after it.
  CoopTicketsPresenter Tickets{{Game.Data.Settings.CoopSettings, Game.Data.Account,
                                Game.Data.Wallets, Game.Data.Profile.PlayerGuid, Game.Meta.Ads,
                                Game.Meta.Ads, Game.Net.Invoker, Popups, Texts, Countdowns, Clicks,
                                Game.Commands.Sync.Stream()}};
  BattleTabPresenter BattleTab{{MainMenu.TabOpened(), Assets, Quests, BattlePass, Tickets, Clicks},
                               [this](MenuType tab) { return MainMenu.Page(tab); }};
};

}  // namespace quarn
