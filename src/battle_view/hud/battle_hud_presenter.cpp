#include "battle_view/hud/battle_hud_presenter.h"

namespace quarn {

void BattleHudPresenter::Start() {
  _opening = _menus.Opening().Subscribe([this](MenuType menu) { Follow(menu); });
}

void BattleHudPresenter::Follow(MenuType menu) {
  if (menu != MenuType::Battle) {
    if (_hud.Root) _hud.Root->deleteLater();
    _hud.Root.clear();
    return;
  }
  if (_hud.Root) return;  // back from a pause: the same battle
  _hud.Root = _assets.Instantiate(Address, &_layer, /*withLocalizedText=*/true);
  if (_hud.Root) _hud.Made.OnNext(_hud.Root);
}

}  // namespace quarn
