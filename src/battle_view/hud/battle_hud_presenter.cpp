#include "battle_view/hud/battle_hud_presenter.h"

namespace quarn {

void BattleHudPresenter::Start() {
  _changed = _screen.Changed().Subscribe([this](BattleScreenView* screen) { Follow(screen); });
}

void BattleHudPresenter::Follow(BattleScreenView* screen) {
  // The parts go with the screen they stand on.
  _hud.Root = screen;
  if (!screen) return;
  for (const auto& [address, place] : Parts) {
    QQuickItem* container = *place ? FindItem(*screen, place) : screen;
    if (container) _assets.Instantiate(address, container, /*withLocalizedText=*/true);
  }
  _hud.Made.OnNext(screen);
}

}  // namespace quarn
