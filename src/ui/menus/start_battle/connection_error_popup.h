#pragma once

#include "battle/lifecycle/connect_to_battle_system.h"
#include "ui/menus/first_run/first_run_flows.h"

namespace quarn {

/// Tells the player that a battle couldn't be joined: a friend's code that names no room or a
/// full one, a room that can't be made. Without it the menu only comes back, as if nothing had
/// been asked.
class ConnectionErrorPopupSystem : Pinned {
 public:
  ConnectionErrorPopupSystem(const ConnectToBattleSystem& connect, CommonPopupSystem& popups)
      : _connect(connect), _popups(popups) {}

  void Start() {
    _failed = _connect.ConnectionFailed().Subscribe([this](BattleType) {
      _popups.ShowCommonPopup("common.popup.error.connection.title",
                              "common.popup.error.connection.description", "common.ok", nullptr,
                              /*inStack=*/false, /*disableBackgroundClose=*/false);
    });
  }

 private:
  const ConnectToBattleSystem& _connect;
  CommonPopupSystem& _popups;
  Subscription _failed;
};

}  // namespace quarn
