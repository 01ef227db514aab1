/*
 * Finds the boards and the actor layer by searching the screen's items anew at each call, keeping
 * no result.
 */
#include "battle_view/screen/battle_screen_view.h"

#include "engine/window/game_window.h"

namespace quarn {

std::vector<BoardView*> BattleScreenView::Boards() {
  std::vector<BoardView*> boards;
  WalkItems(*this, [&](QQuickItem& item) {
    if (auto* board = qobject_cast<BoardView*>(&item)) boards.push_back(board);
  });
  return boards;
}

QQuickItem* BattleScreenView::ActorLayer() {
  return FindItem(*this, "actors");
}

}  // namespace quarn
