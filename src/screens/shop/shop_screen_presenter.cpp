#include "screens/shop/shop_screen_presenter.h"

namespace quarn {

void ShopScreenPresenter::Start() {
  _opening = _ports.Menus.Opening().Subscribe([this](MenuType menu) { Follow(menu); });
  _syncs = _ports.Syncs.Subscribe([this](SyncFlag flag) {
    if (_view && SharesBit(flag, SyncFlag::Language)) _ports.StaticShop.Redraw();
  });
}

void ShopScreenPresenter::Follow(MenuType menu) {
  QQuickItem* page = menu == MenuType::Shop ? _page(menu) : nullptr;
  if (_view && _view->parentItem() == page) return;
  if (_view) {
    _view->setVisible(false);
    _view->deleteLater();
    _view.clear();
  }
  if (!page) return;
  _view = _ports.Assets.Instantiate(Address, page, /*withLocalizedText=*/true);
  if (!_view) return;
  _ports.StaticShop.Attach(*_view);
  _ports.MainShop.Attach(*_view);
}

}  // namespace quarn
