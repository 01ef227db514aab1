#pragma once

#include "app/client/client.h"
#include "app/window/main_menu/main_menu_presenter.h"
#include "engine/window/game_window.h"
#include "screens/shop/price_refresh.h"
#include "screens/shop/shop_screen_presenter.h"
#include "screens/shop/stand_ins.h"

namespace quarn {

/// The shop tab, its offers and their prices, and the stand-ins of the store and the adverts.
struct ShopPresenters : Pinned {
  ShopPresenters(Client& game, GameWindow& window, AssetLoader& assets,
                 const LocalizationManager& texts, ButtonClickSystem& clicks,
                 const MainMenuPresenter& mainMenu)
      : Game(game),
        Window(window),
        Assets(assets),
        Texts(texts),
        Clicks(clicks),
        MainMenu(mainMenu) {}

  /// After the main menu's presenter has started.
  void Start() {
    Countdowns.Start();
    Items.SetShowPreview(
        [this](const ShopItemModel& model, const std::string& title, std::function<void()> buy) {
          AskShopQuestion(
              Assets, Clicks, Window.DialogLayer(),
              {.Title = title,
               .Body = SingleAmountText(model.Loot) + "  " + PriceText(Prices, model.PriceGroup),
               .Icon = model.Loot.IconAddress,
               .ConfirmText = Texts.Get("shop.buy"),
               .CancelText = Texts.Get("common.cancel"),
               .OnConfirm = std::move(buy)});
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

  PriceSources Prices{Game.Data.GameData, Texts, Game.Meta.Store, Game.Meta.Ads};
  CountdownPresenter Countdowns{Game.Data.Time, Game.Core.Updates};
  ShopItemPresenter Items{{Prices, Game.Meta.Purchases, Game.Net.Invoker, Game.Meta.MenuAnalytics,
                           Game.Meta.ResetShopLoot, Clicks}};
  MainShopPresenter MainShop{{Game.Data.Account.MainShopSections, Assets, Items, Texts, Countdowns,
                              Game.Core.Updates, Game.Commands.Sync.Stream()}};
  StaticShopSectionPresenter StaticShop{Game.Data.GameData, Game.Data.Shop, Items, Texts};
  ShopScreenPresenter Screen{
      {Game.State.Menus, Assets, MainShop, StaticShop, Game.Commands.Sync.Stream()},
      [this](MenuType) -> QQuickItem* {
        MainMenuView* menu = MainMenu.View();
        return menu ? FindItem(*menu, "page") : nullptr;
      }};
  UpdatePriceSystem PriceRefresh{{MainShop, StaticShop, Items, Game.Meta.Store, Game.Meta.Ads,
                                  Game.Core.Updates, Game.Core.Tasks}};
  StandInDialogs StandIns{{Game.Meta.Store, Game.Meta.AdService, Assets, Clicks, Texts,
                           Window.DialogLayer(), Game.Core.Updates}};
};

}  // namespace quarn
