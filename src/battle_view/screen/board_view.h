#pragma once

#include <QList>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace quarn {

/// One board of the battle screen: the rectangle over which a map's grid is laid out evenly, on
/// the local player's side or the opponent's, for the battle types it serves.
class BoardView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isEnemy MEMBER _isEnemy NOTIFY changed)
  Q_PROPERTY(QList<int> battleTypes MEMBER _battleTypes NOTIFY changed)  // `BattleType` numbers

 public:
  using QQuickItem::QQuickItem;

  bool IsEnemy() const { return _isEnemy; }
  bool Serves(int battleType) const { return _battleTypes.contains(battleType); }

 signals:
  void changed();

 private:
  bool _isEnemy = false;
  QList<int> _battleTypes;
};

}  // namespace quarn
