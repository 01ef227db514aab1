/*
 * Once the game has loaded, prices the shop's offers again if the store or an advert is ready, and
 * after that at each notice of the advert's readiness. A notice books a one-time handler for the
 * fixed step, which walks the main shop's containers and the static sections and leaves the
 * pricing itself to ShopItemPresenter.
 */
#include "screens/shop/price_refresh.h"

#include <memory>

#include "core/log/log.h"

namespace quarn {
namespace {

const char* Flag(bool value) {
  return value ? "True" : "False";
}

}  // namespace

void UpdatePriceSystem::Start() {
  _loaded = _ports.Tasks.TaskFinished().Subscribe([this](std::string_view task) {
    if (task != GameLoadedTask) return;
    const bool store = _ports.Store.IsInitialized();
    const bool advert = _ports.Ads.IsLoaded().Value();
    Log::Info("[UpdatePriceSystem] Game loaded. IAP initialized: {}. Ad Loaded: {}", Flag(store),
              Flag(advert));
    // Set even when neither is ready, so that a later advert notice is heeded.
    _gameLoaded = true;
    if (store || advert) Schedule();
  });
  // The store has no notice of its own: it starts when the game has loaded, which is heard above.
  _adverts = _ports.Ads.IsLoaded().Subscribe([this](bool) {
    if (_gameLoaded) Schedule();
  });
}

void UpdatePriceSystem::Schedule() {
  // The token is known only after AddFixed returns, so the handler reads it through shared
  // storage; two notices before a step give two handlers, each removing its own.
  auto token = std::make_shared<HandlerToken>(HandlerToken::None);
  *token = _ports.Updates.AddFixed([this, token] { Refresh(*token); });
}

void UpdatePriceSystem::Refresh(HandlerToken token) {
  // Removed first, or it would run in later fixed steps too.
  _ports.Updates.RemoveFixed(token);
  ++_refreshes;
  Log::Info("[UpdatePriceSystem] UpdatePrices. IAP initialized: {}. Ad Loaded: {}",
            Flag(_ports.Store.IsInitialized()), Flag(_ports.Ads.IsLoaded().Value()));
  const auto& containers = _ports.MainShop.Containers();
  Log::Info("[UpdatePriceSystem] UpdatePrices. _shopListContainerViews: {}", containers.size());
  for (const QPointer<ShopListContainerView>& container : containers) {
    if (!container) continue;
    const std::vector<ShopSectionView*> sections = container->ShopSectionViews();
    Log::Info("[UpdatePriceSystem] UpdatePrices. shopListContainerView: {}", sections.size());
    for (ShopSectionView* section : sections) {
      const std::vector<ShopItemView*> items = section->ShopItemViews();
      Log::Info("[UpdatePriceSystem] UpdatePrices. shopSectionView: {}", items.size());
      for (ShopItemView* item : items) _ports.Items.UpdatePrice(*item);
    }
  }
  for (const QPointer<StaticShopSectionView>& view : _ports.StaticShop.Views()) {
    if (!view) continue;
    for (ShopItemView* item : view->ShopItems())
      if (item->Model()) _ports.Items.UpdatePrice(*item);
  }
}

}  // namespace quarn
