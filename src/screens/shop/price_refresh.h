#pragma once

#include "core/loop/task_tracker_system.h"
#include "screens/shop/main_shop_presenter.h"

namespace quarn {

/// Prices every offer on screen again whenever the store's or the advert's readiness may have
/// changed, once the game has loaded; always in the next fixed step, once per notice.
class UpdatePriceSystem : Pinned {
 public:
  struct Ports {
    const MainShopPresenter& MainShop;  // for its containers
    const StaticShopSectionPresenter& StaticShop;
    ShopItemPresenter& Items;
    const LocalStore& Store;
    const AdSystem& Ads;
    UpdateSystem& Updates;
    const TaskTrackerSystem& Tasks;
  };

  explicit UpdatePriceSystem(const Ports& ports) : _ports(ports) {}

  void Start();

  int Refreshes() const { return _refreshes; }

 private:
  void Schedule();
  void Refresh(HandlerToken token);

  Ports _ports;
  bool _gameLoaded = false;
  int _refreshes = 0;
  Subscription _loaded;
  Subscription _adverts;
};

}  // namespace quarn
