#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "engine/tweens/tweens.h"

namespace quarn {

/// A small tower tile of a deck: the tower's icon, its quality frame and a level text. Sprites are
/// addresses; an empty one draws nothing.
class TowerElementView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString towerId READ TowerId NOTIFY changed)  // empty until the first whole draw
  Q_PROPERTY(QString icon READ Icon NOTIFY changed)
  Q_PROPERTY(QString frame READ Frame NOTIFY changed)
  Q_PROPERTY(QString level READ Level NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;

  const QString& TowerId() const { return _towerId; }
  void SetTowerId(const QString& towerId) { Set(_towerId, towerId); }
  const QString& Icon() const { return _icon; }
  void SetIcon(const QString& icon) { Set(_icon, icon); }
  const QString& Frame() const { return _frame; }
  void SetQualityFrame(const QString& frame) { Set(_frame, frame); }
  const QString& Level() const { return _level; }
  void SetLevel(const QString& level) { Set(_level, level); }

  /// The icon, and the frame when there is one: without, the frame shown stays.
  virtual void SetTowerSprites(const QString& icon, const QString& frame);
  /// The same, for a tile whose tower has changed.
  virtual void UpdateTowerSprites(const QString& icon, const QString& frame) {
    SetTowerSprites(icon, frame);
  }

 signals:
  void changed();

 protected:
  void ApplySprites(const QString& icon, const QString& frame);

 private:
  void Set(QString& member, const QString& value) {
    if (member == value) return;
    member = value;
    emit changed();
  }

  QString _towerId;
  QString _icon;
  QString _frame;
  QString _level;
};

/// A deck tile that flips a quarter turn and back when its tower changes, the sprites swapping
/// while it stands edge-on.
class TowerSetElementView : public quarn::TowerElementView {
  Q_OBJECT
  QML_ELEMENT
  // Whether even the first draw flips; otherwise it changes the sprites at once.
  Q_PROPERTY(bool updateIconWithAnimation MEMBER _updateIconWithAnimation NOTIFY flipChanged)
  Q_PROPERTY(qreal flipAngle MEMBER _flipAngle NOTIFY flipChanged)  // degrees about the upright

 public:
  static constexpr int FlipHalfMs = 200;

  using TowerElementView::TowerElementView;

  void SetTowerSprites(const QString& icon, const QString& frame) override;
  void UpdateTowerSprites(const QString& icon, const QString& frame) override { Flip(icon, frame); }

  bool IsFlipping() const { return !_sequence.isNull(); }

 signals:
  void flipChanged();

 private:
  void Flip(const QString& icon, const QString& frame);

  bool _updateIconWithAnimation = false;
  qreal _flipAngle = 0;
  Tweener _sequence;
};

}  // namespace quarn
