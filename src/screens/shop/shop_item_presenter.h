#pragma once

#include <functional>
#include <string>

#include "commands/road/invoke_command_system.h"
#include "meta/analytics/menu_analytics_system.h"
#include "meta/purchases/purchases.h"
#include "meta/shop/main_shop.h"
#include "screens/shop/shop_views.h"
#include "ui/text/amount_strings.h"
#include "ui/text/price_string_service.h"
#include "ui/wallet/coin_sources.h"
#include "ui/widgets/button_click_system.h"

namespace quarn {

/// Draws, prices and sells every offer of the shop, main and static alike. It holds nothing per
/// offer: the view keeps its model source and its binding.
class ShopItemPresenter : Pinned {
 public:
  /// Shows what an offer holds, with a button that runs `buy`.
  using ShowPreview = std::function<void(const ShopItemModel& model, const std::string& title,
                                         std::function<void()> buy)>;

  struct Ports {
    const GameDataProvider& GameData;
    const LocalizationManager& Texts;
    const PriceStringService& Prices;
    const LocalStore& Store;
    const AdSystem& Ads;
    PurchaseInGameSystem& Purchases;
    InvokeCommandSystem& Invoker;
    MainMenuAnalyticsSystem& Analytics;
    const ResetShopItemLootSystem& ResetLoot;
    ButtonClickSystem& Clicks;
    CoinSourceService& CoinSources;  // what an offer gives flies from the offer
  };

  explicit ShopItemPresenter(const Ports& ports) : _ports(ports) {}

  void SetShowPreview(ShowPreview showPreview) { _showPreview = std::move(showPreview); }
  /// Told after an offer's loot was rolled anew, so the views that show it follow.
  void SetOnLootReset(std::function<void()> onLootReset) { _onLootReset = std::move(onLootReset); }

  /// Once per view: its model, looks, price and tap.
  void Draw(ShopItemView& view, ShopItemView::ModelSource model);
  /// The price and whether it can be bought, from the view's model as it stands.
  void UpdatePrice(ShopItemView& view) const;

  /// Looks and price again, for a new language or a new loot; the tap stays bound.
  void Redraw(ShopItemView& view) const;

  std::string Title(const ShopItemModel& model) const;
  /// What the offer gives and costs, in plain words, for the question before buying it.
  std::string PreviewText(const ShopItemModel& model) const;

 private:
  void DrawLoot(ShopItemView& view, const ShopItemModel& model) const;
  void OnTap(ShopItemView& view);
  void Buy(ShopItemView& view);
  void AfterPurchase(const QPointer<ShopItemView>& view, const ShopItemView::ModelSource& source,
                     const std::string& shopItemId);

  Ports _ports;
  ShowPreview _showPreview;
  std::function<void()> _onLootReset;
};

}  // namespace quarn
