/*
 * Maps cells to pixels and back through one shared rectangle: ChooseBoard picks the view for the
 * battle's type and side, and BoardRect puts its bounds into the actor layer. Window points are
 * converted to the layer first, so the grid arithmetic stays in one coordinate system. The
 * rectangle is worked out anew on each call and so follows the current layout. A failed lookup
 * gives a zero position or a none cell.
 */
#include "battle_view/actors/map_position_service.h"

#include <algorithm>
#include <cmath>

#include "core/log/log.h"
#include "core/util/enums.h"

namespace quarn {

const BoardView* MapPositionService::ChooseBoard(bool isEnemy) const {
  BattleScreenView* view = _screen.View();
  if (!view) return nullptr;
  const int type = static_cast<int>(_match.GetContext().BattleType);
  for (const BoardView* board : view->Boards()) {
    if (board->Serves(type) && board->IsEnemy() == isEnemy) return board;
  }
  return nullptr;
}

QRectF MapPositionService::BoardRect(bool isEnemy) const {
  const BoardView* board = ChooseBoard(isEnemy);
  QQuickItem* layer = _screen.ActorLayer();
  if (!board || !layer) return {};
  return board->mapRectToItem(layer, QRectF(0, 0, board->width(), board->height()));
}

QVector3D MapPositionService::GetMapPosition(int x, int y, bool isEnemy,
                                             const BattleContext* board) const {
  // A board passed in replaces only the map, and with it the grid's size; isEnemy still picks the
  // view and the mirroring.
  if (!board) board = _match.GetSide(isEnemy);
  BattleScreenView* view = _screen.View();
  if (!view || view->Boards().empty() || !board || !board->Map) return {};
  const BoardView* boardView = ChooseBoard(isEnemy);
  if (!boardView) {
    Log::Error("No map actor found for battle type {}", EnumName(_match.GetContext().BattleType));
    return {};
  }
  const auto n0 = static_cast<float>(board->Map->Width());
  const auto n1 = static_cast<float>(board->Map->Height());
  if (n0 <= 0 || n1 <= 0) return {};
  const QRectF rect = BoardRect(isEnemy);
  const auto width = static_cast<float>(rect.width());
  const auto height = static_cast<float>(rect.height());
  // Rows count upwards from the own board's bottom; the opponent's board is the mirror image.
  const float row = isEnemy ? n1 - 1 - static_cast<float>(y) : static_cast<float>(y);
  // On a board 500 by 300 at (0, 0) with 5 columns and 3 rows, cell (2, 0) gets px 200 + 50 = 250
  // and py 300 - 0 - 50 = 250. On the opponent's side its row becomes 2, and py is 300 - 200 - 50
  // = 50.
  const float px =
      static_cast<float>(rect.left()) + width * static_cast<float>(x) / n0 + (width / n0) * 0.5f;
  const float py = static_cast<float>(rect.bottom()) - height * row / n1 - (height / n1) * 0.5f;
  return {px, py, static_cast<float>(boardView->z())};
}

QPointF MapPositionService::GetMapPositionInWindow(int x, int y, bool isEnemy,
                                                   const BattleContext* board) const {
  const QVector3D point = GetMapPosition(x, y, isEnemy, board);
  QQuickItem* layer = _screen.ActorLayer();
  return layer ? layer->mapToScene(point.toPointF()) : QPointF();
}

MapCell MapPositionService::GetMapIndex(QPointF windowPosition, bool isEnemy) const {
  QQuickItem* layer = _screen.ActorLayer();
  if (!layer) return {};
  const QPointF position = layer->mapFromScene(windowPosition);
  const QRectF rect = BoardRect(isEnemy);
  // Points outside must be turned away here, as the call below would clamp them to an edge cell.
  if (rect.isEmpty() || !rect.contains(position)) return {};
  return GetMapIndexFromLayerPosition(position, isEnemy);
}

MapCell MapPositionService::GetMapIndexFromLayerPosition(QPointF position, bool isEnemy) const {
  const BattleContext* board = _match.GetSide(isEnemy);
  if (!board || !board->Map) return {};
  const QRectF rect = BoardRect(isEnemy);
  if (rect.isEmpty()) {
    Log::Error("Unable to find mapContainerActor with battle type {} for enemy: {}",
               EnumName(_match.GetContext().BattleType), isEnemy ? "True" : "False");
    return {};
  }
  const MatchContext& match = _match.GetContext();
  if (!match.Is(BattleStatus::InBattle) && !match.Is(BattleStatus::Pause)) {
    Log::Error("Unable to get map position when battle is not in progress.");
    return {};
  }
  const int n0 = board->Map->Width();
  const int n1 = board->Map->Height();
  if (n0 <= 0 || n1 <= 0) return {};
  const double cellWidth = rect.width() / n0;
  const double cellHeight = rect.height() / n1;
  const int gx = static_cast<int>(std::floor((position.x() - rect.left()) / cellWidth));
  const int gy = static_cast<int>(std::floor((rect.bottom() - position.y()) / cellHeight));
  // With 5 columns over 500 pixels, x 250 gives column 2, while the right edge gives 5 and is
  // clamped to 4. Rows count from the bottom for both sides, so this doesn't undo the mirroring of
  // GetMapPosition: with 3 rows, the opponent's row 0 comes back as 2.
  return {std::clamp(gx, 0, n0 - 1), std::clamp(gy, 0, n1 - 1)};
}

}  // namespace quarn
