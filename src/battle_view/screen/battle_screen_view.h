#pragma once

#include <vector>

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "battle_view/screen/board_view.h"

namespace quarn {

/// The battle: both boards, the layer their actors are drawn in, and the places of the HUD (the
/// opponent's strip, the wave panel, the own strip, the power-up bar and the build button).
class BattleScreenView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int battleType MEMBER _battleType NOTIFY changed)  // a `BattleType`

 public:
  using QQuickItem::QQuickItem;

  void SetBattleType(int battleType) {
    if (battleType == _battleType) return;
    _battleType = battleType;
    emit changed();
  }
  int BattleType() const { return _battleType; }

  /// Every board of the screen, in scene order.
  std::vector<BoardView*> Boards();
  /// Where the actors of both boards are made; their x, y are its coordinates, their z orders them.
  QQuickItem* ActorLayer();

 signals:
  void changed();

 private:
  int _battleType = 0;
};

}  // namespace quarn
