#pragma once

#include <functional>
#include <memory>

#include <QColor>
#include <QPointF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "commands/mobs/spawned_mob_rpc_service.h"
#include "data/towers/spawned_tower.h"
#include "engine/tweens/tweens.h"

namespace quarn {

/// One pooled projectile: flies while in use, then shows its arrival effect where it stopped for
/// `destroyDelayMs` before it is free again. Its position is its centre in the actor layer.
class BulletActor : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor tint MEMBER _tint NOTIFY changed)
  Q_PROPERTY(bool exploding MEMBER _exploding NOTIFY changed)  // the arrival effect shows
  Q_PROPERTY(int destroyDelayMs MEMBER _destroyDelayMs NOTIFY changed)

 public:
  explicit BulletActor(QQuickItem* parent = nullptr);

  // What the flight needs; the tower and the mob are looked up again by Guid each step.
  Guid Target;
  std::shared_ptr<const SpawnedTowerModel> Source;
  int Damage = 0;
  bool IsUsing = false;
  std::function<void(int)> DestinationCallback;
  int MobIndex = 0;
  std::shared_ptr<const ScheduledAttack> Attack;
  bool IsEnemyMob = false;

  QPointF Position() const { return {x() + width() / 2, y() + height() / 2}; }
  void SetPosition(QPointF centre) { setPosition(centre - QPointF(width() / 2, height() / 2)); }

  /// Shown in flight, tinted by its tower's projectile colour when that reads as one.
  void Activate();
  /// The arrival effect, then free again, then `deactivated` when given.
  void Deactivate(std::function<void()> deactivated = {});
  /// Turns the projectile's nose toward `target`.
  void LookAt(QPointF target);

  bool Exploding() const { return _exploding; }

 signals:
  void changed();

 private:
  QColor _tint = QColor("#f3ecdf");
  bool _exploding = false;
  int _destroyDelayMs = 300;
  Tweener _deactivateSequence;
};

}  // namespace quarn
