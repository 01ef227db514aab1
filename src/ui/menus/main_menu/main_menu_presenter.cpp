/*
 * Keeps one main menu view for the shop, battle and deck tabs, made when a tab menu first opens
 * and dropped when another menu does. Tab buttons only ask the menu system to open a menu; the
 * page changes when that opening comes back through Follow, which then tells the tab listeners.
 */
#include "ui/menus/main_menu/main_menu_presenter.h"

#include "engine/window/game_window.h"
#include "ui/widgets/list_presenter.h"

namespace quarn {
namespace {

bool IsTabMenu(MenuType menu) {
  return menu == MenuType::Main || menu == MenuType::Deck || menu == MenuType::Shop;
}

const char* PageName(MenuType tab) {
  switch (tab) {
    case MenuType::Shop:
      return "page.shop";
    case MenuType::Main:
      return "page.battle";
    case MenuType::Deck:
      return "page.deck";
    default:
      return nullptr;
  }
}

}  // namespace

MainMenuPresenter::MainMenuPresenter(OpenMenuSystem& menus, MainMenuAnalyticsSystem& analytics,
                                     AssetLoader& assets, ButtonClickSystem& clicks,
                                     QQuickItem& layer)
    : _menus(menus), _analytics(analytics), _assets(assets), _clicks(clicks), _layer(layer) {}

void MainMenuPresenter::Start() {
  _opening = _menus.Opening().Subscribe([this](MenuType menu) { Follow(menu); });
}

void MainMenuPresenter::Follow(MenuType menu) {
  // Before the screens change, on every opening: the limited action keeps each to one event.
  if (menu == MenuType::Shop) _analytics.LogFirstShopClick();
  if (menu == MenuType::Deck) _analytics.LogFirstDeckClick();
  if (!IsTabMenu(menu)) {
    if (_view) _view->deleteLater();
    // deleteLater leaves the view alive for a while, so the pointer is cleared at once; a tab
    // opened before the deletion then makes a new view.
    _view.clear();
    return;
  }
  if (!_view) Make();
  // Making the view can fail, and then listeners hear of no tab.
  if (!_view) return;
  _view->Show(static_cast<int>(menu));
  // Comes after Show, so a listener that asks for the tab's page finds the view in place.
  _tabOpened.OnNext(menu);
}

QQuickItem* MainMenuPresenter::Page(MenuType tab) const {
  const char* name = PageName(tab);
  return _view && name ? FindItem(*_view, name) : nullptr;
}

void MainMenuPresenter::Make() {
  QQuickItem* item = _assets.Instantiate(Address, &_layer, /*withLocalizedText=*/true);
  _view = item ? FindView<MainMenuView>(*item) : nullptr;
  if (!_view) return;
  const std::pair<const char*, MenuType> tabs[] = {
      {"tab.shop", MenuType::Shop}, {"tab.battle", MenuType::Main}, {"tab.deck", MenuType::Deck}};
  for (const auto& [name, tabMenu] : tabs) {
    // A tab button the template lacks is skipped, and the others still work.
    if (auto* button = qobject_cast<ButtonView*>(FindItem(*_view, name)))
      _clicks.Set(*button, [this, target = tabMenu] { _menus.Open(target); });
  }
}

}  // namespace quarn
