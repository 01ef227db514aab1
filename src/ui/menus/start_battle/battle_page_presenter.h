#pragma once

#include <functional>

#include "ui/common/button_presenters.h"
#include "ui/menus/main_menu/battle_tab_item.h"
#include "ui/menus/main_menu/main_menu_presenter.h"
#include "ui/menus/settings/settings_button.h"
#include "ui/menus/start_battle/start_battle_buttons.h"

namespace quarn {

/// Puts the battle tab's buttons on its page whenever the tab opens, and wires each kind to its
/// presenter's action.
class BattlePagePresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Ui/menus/start_battle/BattlePage";

  struct Actions {
    std::function<void(StartBattleButton&)> StartBattle;
    std::function<void()> ConnectToFriend;
    std::function<void()> OpenSettings;
  };

  /// The fixed room, where two devices side by side meet, is a developer's tool.
  BattlePagePresenter(AssetLoader& assets, ButtonClickSystem& clicks, Actions actions,
                      bool withFixedRoom)
      : _page(Address, assets, [this](MenuType tab) { return _mainMenu->Page(tab); }),
        _clicks(clicks),
        _actions(std::move(actions)),
        _withFixedRoom(withFixedRoom) {}

  /// Follows the main menu's battle tab.
  void Start(MainMenuPresenter& mainMenu);

  QQuickItem* View() const { return _page.Item(); }
  InteractableButtons<StartBattleButton>& StartButtons() { return _startButtons; }

 private:
  void Wire(QQuickItem& view);

  MainMenuPresenter* _mainMenu = nullptr;
  BattleTabItem _page;
  ButtonClickSystem& _clicks;
  Actions _actions;
  bool _withFixedRoom;
  InteractableButtons<StartBattleButton> _startButtons;
  InteractableButtons<ConnectToFriendButton> _friendButtons;
  InteractableButtons<SettingsButton> _settingsButtons;
};

}  // namespace quarn
