/*
 * Connects the shop's offers to the loot preview and starts the popup for received loot. Start
 * gives the shop's items and tickets a callback each, both ending in the same Preview, while
 * Received is built on the client's sync stream and works apart from the shop.
 */
#pragma once

#include "app/client/client.h"
#include "app/window/shop_presenters.h"
#include "engine/window/game_window.h"
#include "screens/loot/loot_preview_popup_presenter.h"
#include "screens/loot/received_loot_presenter.h"

namespace quarn {

/// The loot preview that the shop's offers open, and the popup that plays received loot.
struct LootPresenters : Pinned {
  LootPresenters(Client& game, GameWindow& window, AssetLoader& assets,
                 const LocalizationManager& texts, ButtonClickSystem& clicks,
                 const PriceStringService& prices, ShopPresenters& shop)
      : Game(game),
        Window(window),
        Texts(texts),
        Shop(shop),
        Preview({assets, window.DialogLayer(), game.Data.GameData, prices, game.Data.Wallets,
                 game.Data.Profile.PlayerGuid}),
        Received({assets, window.DialogLayer(), game.Data.GameData, game.Data.Account,
                  game.Commands.Sync.Stream(), game.Net.Invoker, game.State.Sound, clicks, texts,
                  game.Core.Updates}) {}

  /// After the shop's presenters have started.
  void Start() {
    // The shop keeps a callback that captures this struct, so it must not call it once the struct
    // is gone. The preview's content comes from the item's model, and `buy` is handed on.
    Shop.Items.SetShowPreview(
        [this](const ShopItemModel& model, const std::string& title, std::function<void()> buy) {
          Preview.Show(model.Loot, model.PriceGroup, title, std::move(buy));
        });
    // An offer has no item model, so it uses the other form of Show, with its own button text and
    // whether it is ready in place of a price group.
    Shop.Tickets.SetShowOffer([this](const LootEntity& loot, const std::string& title,
                                     const std::string& buttonText, bool ready,
                                     std::function<void()> watch) {
      Preview.Show(loot, title, buttonText, ready, std::move(watch));
    });
    Received.Start();
  }

  Client& Game;
  GameWindow& Window;
  const LocalizationManager& Texts;
  ShopPresenters& Shop;
  LootPreviewPopupPresenter Preview;
  ReceivedLootPopupPresenter Received;
};

}  // namespace quarn
