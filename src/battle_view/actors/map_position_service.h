#pragma once

#include <utility>

#include <QPointF>
#include <QRectF>
#include <QVector3D>

#include "battle_view/screen/battle_screen_presenter.h"

namespace quarn {

/// A cell of a board's grid; (-1, -1) for none.
struct MapCell {
  int X = -1;
  int Y = -1;

  bool IsNone() const { return X < 0 || Y < 0; }
  friend bool operator==(const MapCell&, const MapCell&) = default;
};

/// Converts between map cells and positions on the battle screen, for either board. Positions are
/// in the actor layer's pixels (x right, y down) with the board's z; rows count from the bottom of
/// the own board, and the opponent's board shows the same map mirrored top to bottom, so that the
/// two last rows face each other.
class MapPositionService {
 public:
  MapPositionService(const MatchContextProvider& match, const BattleScreenPresenter& screen)
      : _match(match), _screen(screen) {}

  /// The centre of cell (x, y) on the board; `board` gives the map, the side's context when null.
  /// (0, 0, 0) when no battle is shown, or no board serves the battle's type (logged).
  QVector3D GetMapPosition(int x, int y, bool isEnemy, const BattleContext* board = nullptr) const;
  /// The same point in the window's pixels.
  QPointF GetMapPositionInWindow(int x, int y, bool isEnemy,
                                 const BattleContext* board = nullptr) const;

  /// The cell under a point of the window, or none when it lies on no board of that side.
  MapCell GetMapIndex(QPointF windowPosition, bool isEnemy) const;
  /// The cell under a position of the actor layer, clamped into the grid; rows unmirrored. None,
  /// logged, outside a running battle or without a board for the battle.
  MapCell GetMapIndexFromLayerPosition(QPointF position, bool isEnemy) const;

  /// The rectangle of the side's board in the actor layer; empty when there is none.
  QRectF BoardRect(bool isEnemy) const;

 private:
  const BoardView* ChooseBoard(bool isEnemy) const;

  const MatchContextProvider& _match;
  const BattleScreenPresenter& _screen;
};

}  // namespace quarn
