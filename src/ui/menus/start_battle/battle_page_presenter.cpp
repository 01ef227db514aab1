#include "ui/menus/start_battle/battle_page_presenter.h"

#include "engine/window/game_window.h"

namespace quarn {

void BattlePagePresenter::Start(MainMenuPresenter& mainMenu) {
  _mainMenu = &mainMenu;
  _opening = mainMenu.TabOpened().Subscribe([this](MenuType tab) {
    if (tab == MenuType::Main) Make();
  });
}

void BattlePagePresenter::Make() {
  QQuickItem* page = _mainMenu->Page(MenuType::Main);
  if (!page || (_view && _view->parentItem() == page)) return;
  _view = _assets.Instantiate(Address, page, /*withLocalizedText=*/true);
  if (!_view) return;
  if (QQuickItem* fixedRoom = FindItem(*_view, "start.fixed_room"))
    fixedRoom->setVisible(_withFixedRoom);
  _startButtons.Wire(*_view, _clicks, _actions.StartBattle);
  _friendButtons.Wire(*_view, _clicks,
                      [this](ConnectToFriendButton&) { _actions.ConnectToFriend(); });
  _settingsButtons.Wire(*_view, _clicks, [this](SettingsButton&) { _actions.OpenSettings(); });
}

}  // namespace quarn
