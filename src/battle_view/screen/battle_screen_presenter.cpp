#include "battle_view/screen/battle_screen_presenter.h"

#include "engine/window/game_window.h"
#include "ui/widgets/list_presenter.h"

namespace quarn {

void BattleScreenPresenter::Start() {
  _opening = _menus.Opening().Subscribe([this](MenuType menu) { Follow(menu); });
}

void BattleScreenPresenter::Follow(MenuType menu) {
  if (menu != MenuType::Battle) {
    if (!_view) return;
    // Taken out of the scene at once, so that nothing finds its boards or actors any more.
    _view->setParentItem(nullptr);
    _view->deleteLater();
    _view.clear();
    _changed.OnNext(nullptr);
    return;
  }
  const int battleType = static_cast<int>(_match.GetContext().BattleType);
  if (_view) {
    _view->SetBattleType(battleType);
    return;
  }
  QQuickItem* item = _assets.Instantiate(Address, &_layer, /*withLocalizedText=*/true);
  _view = item ? FindView<BattleScreenView>(*item) : nullptr;
  if (!_view) return;
  _view->SetBattleType(battleType);
  _changed.OnNext(_view);
}

}  // namespace quarn
