#include "battle_view/screen/battle_screen_view.h"

#include "engine/window/game_window.h"

namespace quarn {

const std::vector<BoardView*>& BattleScreenView::Boards() {
  if (_boards.empty()) {
    WalkItems(*this, [&](QQuickItem& item) {
      if (auto* board = qobject_cast<BoardView*>(&item)) _boards.push_back(board);
    });
  }
  return _boards;
}

QQuickItem* BattleScreenView::ActorLayer() {
  if (!_actorLayer) _actorLayer = FindItem(*this, "actors");
  return _actorLayer;
}

}  // namespace quarn
