#pragma once

#include "ui/tower_set/tower_element_view.h"

namespace quarn {

/// A card of the player's own power-up bar: the tower's tile with its power-up level, and the
/// price of the next power-up. Greyed while it can't be bought.
class TowerPowerUpElementView : public quarn::TowerElementView {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString price READ Price NOTIFY powerUpChanged)
  Q_PROPERTY(bool available READ Available NOTIFY powerUpChanged)

 public:
  using TowerElementView::TowerElementView;

  const QString& Price() const { return _price; }
  void SetPrice(const QString& price) {
    if (price == _price) return;
    _price = price;
    emit powerUpChanged();
  }
  bool Available() const { return _available; }
  void SetAvailable(bool available) {
    if (available == _available) return;
    _available = available;
    emit powerUpChanged();
  }

 signals:
  void powerUpChanged();

 private:
  QString _price;
  bool _available = true;
};

/// A card of the opponent's power-up bar: the tower's tile and its power-up level.
class TowersEnemyPowerUpElementView : public quarn::TowerElementView {
  Q_OBJECT
  QML_ELEMENT

 public:
  using TowerElementView::TowerElementView;
};

}  // namespace quarn
