/*
 * Wires the battle tab's page when the tab item hands it over: shows or hides the fixed room, then
 * gives each kind of button its action.
 */
#include "ui/menus/start_battle/battle_page_presenter.h"

#include "engine/window/game_window.h"

namespace quarn {

void BattlePagePresenter::Start(MainMenuPresenter& mainMenu) {
  // Must be set before the page starts, because its page lookup dereferences this pointer.
  _mainMenu = &mainMenu;
  _page.Start(mainMenu.TabOpened(), [this](QQuickItem& view) { Wire(view); });
}

void BattlePagePresenter::Wire(QQuickItem& view) {
  if (QQuickItem* fixedRoom = FindItem(view, "start.fixed_room"))
    fixedRoom->setVisible(_withFixedRoom);
  _startButtons.Wire(view, _clicks, _actions.StartBattle);
  _friendButtons.Wire(view, _clicks,
                      [this](ConnectToFriendButton&) { _actions.ConnectToFriend(); });
  _settingsButtons.Wire(view, _clicks, [this](SettingsButton&) { _actions.OpenSettings(); });
}

}  // namespace quarn
