/*
 * Finishes the shop whenever its tab opens: Follow runs BuildAhead until it returns false, so
 * parts already built in quiet frames are skipped and the rest are made at once.
 */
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
  while (BuildAhead()) {
  }
}

bool ShopScreenPresenter::BuildAhead() {
  QQuickItem* page = _page(MenuType::Shop);
  if (!page) return false;
  if (!_view || _view->parentItem() != page) {
    // A new page gets a new view with nothing attached, so the count restarts with it.
    _drawn = 0;
    _view = _ports.Assets.Instantiate(Address, page, /*withLocalizedText=*/true);
    return _view != nullptr;
  }
  if (_drawn == 0) {
    _ports.StaticShop.Attach(*_view);
    _drawn = 1;
    return true;
  }
  if (_drawn == 1) {
    _ports.MainShop.Attach(*_view);
    _drawn = 2;
  }
  return false;
}

}  // namespace quarn
