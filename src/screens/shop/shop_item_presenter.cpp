/*
 * Puts offers on their cards and carries a tap through to the purchase. Draw binds a model source
 * to the view, then sets looks, price and tap. A tap leads to the purchase, by way of a preview
 * unless the offer skips it, and the purchase's callback counts it and may roll new loot. The
 * steps ask the view or the source for the model anew, because a shop that changes meanwhile can
 * replace it or leave none.
 */
#include "screens/shop/shop_item_presenter.h"

#include <fmt/format.h>

#include "commands/economy/shop_records.h"
#include "core/log/log.h"
#include "core/util/enums.h"
#include "ui/widgets/list_presenter.h"

namespace quarn {
namespace {

const TowerEntity* TargetTower(const ShopItemModel& model) {
  // Null unless the offer is marked and holds exactly one tower; with two in the loot it falls
  // back to its own name and picture.
  if (!model.IsTargetTower || model.Loot.Towers.size() != 1) return nullptr;
  return model.Loot.Towers.front().Tower;
}

}  // namespace

std::string ShopItemPresenter::Title(const ShopItemModel& model) const {
  if (const TowerEntity* tower = TargetTower(model)) return _ports.Texts.Get(tower->Id + ".name");
  return _ports.Texts.Get(model.Id + ".name");
}

std::string ShopItemPresenter::PreviewText(const ShopItemModel& model) const {
  std::string text;
  for (const ItemLootModel& item : model.Loot.Items)
    if (item.Item)
      text += fmt::format("{} {}\n", AmountText(item.Amount),
                          _ports.Texts.Get(item.Item->Id + ".name"));
  for (const TowerLootModel& tower : model.Loot.Towers)
    if (tower.Tower)
      text += fmt::format("{} {}\n", AmountText(tower.Amount),
                          _ports.Texts.Get(tower.Tower->Id + ".name"));
  const PriceGroup& price = model.PriceGroup;
  // With a purchase id the price is one converted text; otherwise amounts 100 and 5 of items named
  // A and B read "100 A, 5 B".
  if (!price.PurchaseId.empty()) return text + _ports.Prices.Convert(price, true);
  const std::vector<Price>& prices = price.Prices;
  for (std::size_t i = 0; i < prices.size(); ++i)
    text += fmt::format("{}{} {}", i > 0 ? ", " : "", prices[i].Amount,
                        _ports.Texts.Get(prices[i].ItemId + ".name"));
  return text;
}

void ShopItemPresenter::Draw(ShopItemView& view, ShopItemView::ModelSource source) {
  // The source goes in first, since everything below reads the model through the view; without a
  // model nothing is drawn and no tap is bound.
  view.SetModel(std::move(source));
  const ShopItemModel* model = view.Model();
  if (!model) return;
  DrawLoot(view, *model);
  UpdatePrice(view);
  if (auto* coins = FindView<CoinSourceView>(view)) _ports.CoinSources.Register(*coins);
  if (ButtonView* button = view.BuyButton()) {
    QPointer<ShopItemView> guarded(&view);
    _ports.Clicks.Set(*button, view.Guard([this, guarded] {
      if (guarded) OnTap(*guarded);
    }));
  }
  const PriceGroup& price = model->PriceGroup;
  const PurchaseEntity* purchase =
      price.PurchaseId.empty() ? nullptr : _ports.GameData.Purchases.Get(price.PurchaseId);
  // An advert offer can be bought only while an advert is loaded, so its card is priced again when
  // it is enabled.
  if (price.Type == PriceType::InAppPurchase && purchase &&
      purchase->Type == PurchaseType::RewardedVideo)
    view.SetOnEnable([this](ShopItemView& shown) { UpdatePrice(shown); });
}

void ShopItemPresenter::DrawLoot(ShopItemView& view, const ShopItemModel& model) const {
  const TowerEntity* target = TargetTower(model);
  // A card offer shows the stone it is a card of, in its quality's frame; other loot its own
  // picture.
  view.SetIcon(target ? target->IconAddress : model.Loot.IconAddress);
  view.SetAmount(SingleAmount(model.Loot));
  // Stays empty without a target tower or a frame for its quality, and is set even so, which lets
  // a redraw replace the frame of earlier loot.
  std::string frame;
  if (const TowerEntity* tower = target) {
    const auto& frames = _ports.GameData.Settings.AssetSettings.TowerFrames.TowerShopFrames;
    if (const auto found = frames.find(tower->Quality); found != frames.end())
      frame = found->second;
    else
      Log::Error("[ShopItemPresenter] No shop frame for the quality {}", EnumName(tower->Quality));
  }
  view.SetTowerFrame(frame);
  view.SetTitle(Title(model));
}

void ShopItemPresenter::Redraw(ShopItemView& view) const {
  if (const ShopItemModel* model = view.Model()) {
    DrawLoot(view, *model);
    UpdatePrice(view);
  }
}

void ShopItemPresenter::UpdatePrice(ShopItemView& view) const {
  const ShopItemModel* model = view.Model();
  if (!model) return;
  // An offer with a BuyAmount of 1 and no MultiBuy ends here as paid; with MultiBuy it goes on to
  // its price.
  if (model->BuyAmount > 0 && !model->MultiBuy) {
    view.SetAvailable(false);
    view.SetPrice(_ports.Texts.Get("shop.price.paid"), "");
    return;
  }
  const PriceGroup& price = model->PriceGroup;
  // Never shown as unaffordable here: a refused purchase is the purchase's own business.
  view.SetPrice(_ports.Prices.Convert(price, /*canPay=*/true), "");
  if (price.PurchaseId.empty()) {
    view.SetAvailable(true);
    return;
  }
  const PurchaseEntity* purchase = _ports.GameData.Purchases.Get(price.PurchaseId);
  if (!purchase) {
    view.SetAvailable(false);
    return;
  }
  const bool storeReady = _ports.Store.IsInitialized();
  const bool advertReady = _ports.Ads.IsLoaded().Value();
  Log::Info("[ShopItemPresenter.UpdatePrice] Type: {}; IAP Initialized: {}; Ad Loaded: {}",
            EnumName(purchase->Type), storeReady ? "True" : "False",
            advertReady ? "True" : "False");
  // Each type waits for its own service: a consumable stays unavailable while the store is not
  // ready, even with an advert loaded, and other types are not available at all.
  view.SetAvailable((purchase->Type == PurchaseType::Consumable && storeReady) ||
                    (purchase->Type == PurchaseType::RewardedVideo && advertReady));
}

void ShopItemPresenter::OnTap(ShopItemView& view) {
  const ShopItemModel* model = view.Model();
  if (!model) return;
  // Logged before the preview, so a tap that ends in no purchase counts as well.
  _ports.Analytics.LogShopItemClick(model->Id);
  if (model->AutoBuy || !_showPreview) {
    Buy(view);
    return;
  }
  // The preview may outlast the card; its buy action then does nothing.
  QPointer<ShopItemView> guarded(&view);
  _showPreview(*model, Title(*model), [this, guarded] {
    if (guarded) Buy(*guarded);
  });
}

void ShopItemPresenter::Buy(ShopItemView& view) {
  const ShopItemModel* model = view.Model();
  if (!model) return;
  // Copies: the purchase's own command may replace the shop that holds the model.
  const LootModel loot = model->Loot;
  const PriceGroup price = model->PriceGroup;
  // The callback takes its own copies of the source and the id, so it works without the card, but
  // it uses this presenter, which must still exist when it runs.
  _ports.Purchases.Buy(loot, price, 1,
                       [this, guarded = QPointer<ShopItemView>(&view), source = view.Source(),
                        id = model->Id] { AfterPurchase(guarded, source, id); });
}

void ShopItemPresenter::AfterPurchase(const QPointer<ShopItemView>& view,
                                      const ShopItemView::ModelSource& source,
                                      const std::string& shopItemId) {
  // Counted whether or not the card or its model is still there.
  _ports.Invoker.Invoke(IncrementShopItemBuyCounterCommandData{.ShopItemId = shopItemId});
  _ports.Analytics.LogShopItemBuy(shopItemId);
  // Found again after the counter's command, whose redraw of the main shop may replace it; an
  // advert's reward may come after the card has gone.
  ShopItemModel* model = source ? source() : nullptr;
  if (!model || !model->ResetLootOnBuy) return;
  _ports.ResetLoot.ResetLoot(*model);
  // The card shows the loot that the next purchase gives, not the one just bought.
  if (view) Redraw(*view);
  // Told even when the card has gone, as the loot has been rolled all the same.
  if (_onLootReset) _onLootReset();
}

}  // namespace quarn
