#include "screens/shop/shop_screen_presenter.h"

namespace quarn {

void ShopScreenPresenter::Start() {
  _opening = _ports.TabOpened.Subscribe([this](MenuType tab) { Follow(tab); });
  _syncs = _ports.Syncs.Subscribe([this](SyncFlag flag) {
    if (_view && SharesBit(flag, SyncFlag::Language)) _ports.StaticShop.Redraw();
  });
}

void ShopScreenPresenter::Follow(MenuType tab) {
  if (tab != MenuType::Shop) return;
  QQuickItem* page = _page(tab);
  if (!page || (_view && _view->parentItem() == page)) return;
  _view = _ports.Assets.Instantiate(Address, page, /*withLocalizedText=*/true);
  if (!_view) return;
  _ports.StaticShop.Attach(*_view);
  _ports.MainShop.Attach(*_view);
}

}  // namespace quarn
