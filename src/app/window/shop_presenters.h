#pragma once

#include "app/client/client.h"
#include "engine/window/game_window.h"
#include "screens/shop/price_refresh.h"
#include "screens/shop/shop_screen_presenter.h"
#include "screens/shop/stand_ins.h"
#include "ui/menus/main_menu/main_menu_presenter.h"

namespace quarn {

/// The shop tab, its offers and their prices, and the stand-ins of the store and the adverts.
struct ShopPresenters : Pinned {
  ShopPresenters(Client& game, GameWindow& window, AssetLoader& assets,
                 const LocalizationManager& texts, ButtonClickSystem& clicks,
                 const MainMenuPresenter& mainMenu, const PriceStringService& prices,
                 PopupSystem& popups)
      : Game(game),
        Window(window),
        Assets(assets),
        Texts(texts),
        Clicks(clicks),
        MainMenu(mainMenu),
        Prices(prices),
        Popups(popups) {}

  /// After the main menu's presenter has started.
  void Start() {
    Countdowns.Start();
    Items.SetShowPreview(
        [this](const ShopItemModel& model, const std::string& title, std::function<void()> buy) {
          Popups.Show(ShopQuestionPopup({.Title = title,
                                         .Body = Items.PreviewText(model),
                                         .ConfirmText = Texts.Get("shop.buy"),
                                         .CancelText = Texts.Get("common.cancel"),
                                         .OnConfirm = std::move(buy)}),
                      /*inStack=*/false);
        });
    Items.SetOnLootReset([this] { MainShop.RequestDraw(); });
    MainShop.Start();
    Screen.Start();
    PriceRefresh.Start();
    StandIns.Start();
  }

  Client& Game;
  GameWindow& Window;
  AssetLoader& Assets;
  const LocalizationManager& Texts;
  ButtonClickSystem& Clicks;
  const MainMenuPresenter& MainMenu;
  const PriceStringService& Prices;
  PopupSystem& Popups;

  CountdownPresenter Countdowns{Game.Data.Time, Game.Core.Updates};
  ShopItemPresenter Items{{Game.Data.GameData, Texts, Prices, Game.Meta.Store, Game.Meta.Ads,
                           Game.Meta.Purchases, Game.Net.Invoker, Game.Meta.MenuAnalytics,
                           Game.Meta.ResetShopLoot, Clicks}};
  MainShopPresenter MainShop{{Game.Data.Account.MainShopSections, Assets, Items, Texts, Countdowns,
                              Game.Core.Updates, Game.Commands.Sync.Stream()}};
  StaticShopSectionPresenter StaticShop{Game.Data.GameData, Game.Data.Shop, Items, Texts};
  ShopScreenPresenter Screen{
      {MainMenu.TabOpened(), Assets, MainShop, StaticShop, Game.Commands.Sync.Stream()},
      [this](MenuType tab) { return MainMenu.Page(tab); }};
  UpdatePriceSystem PriceRefresh{{MainShop, StaticShop, Items, Game.Meta.Store, Game.Meta.Ads,
                                  Game.Core.Updates, Game.Core.Tasks}};
  StandInDialogs StandIns{{Game.Meta.Store, Game.Meta.AdService, Popups, Texts, Game.Core.Updates}};
};

}  // namespace quarn
