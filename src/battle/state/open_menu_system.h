#pragma once

#include "battle/state/local_context.h"

namespace quarn {

/// Switches between the game's screens.
class OpenMenuSystem {
 public:
  explicit OpenMenuSystem(LocalContext& local) : _local(local) {}

  /// For the presenter that shows the menus; it hears of each before anyone else.
  const StreamBase<MenuType>& Opening() const { return _opening; }

  /// Every `Open`, even of the menu that is open already.
  const StreamBase<MenuType>& Opened() const { return _opened; }

  void Open(MenuType menu) {
    _local.OpenedMenu = menu;
    _opening.OnNext(menu);
    _opened.OnNext(menu);
  }

 private:
  LocalContext& _local;
  StreamBase<MenuType> _opening;
  StreamBase<MenuType> _opened;
};

}  // namespace quarn
