#pragma once

#include <algorithm>
#include <functional>
#include <memory>

#include <QColor>
#include <QQuickItem>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

#include "battle_view/actors/actor_view.h"
#include "commands/mobs/spawned_mob_rpc_service.h"
#include "data/towers/spawned_tower.h"
#include "engine/tweens/tweens.h"

namespace quarn {

/// One pooled projectile: flies while in use, then shows its arrival effect where it stopped for
/// `destroyDelayMs` before it is free again. Its position is its centre in the actor layer.
class BulletActor : public quarn::ActorView {  // qualified, for the QML type registrar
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

  // Where the flight had it at the last two fixed steps; frames glide it between them.
  QVector3D FlightFrom;
  QVector3D FlightTo;
  /// Puts it `share` of the way from the step before to the last, 0 to 1.
  void Glide(float share) {
    SetPosition(FlightFrom + (FlightTo - FlightFrom) * std::clamp(share, 0.0f, 1.0f));
  }
  /// Starts or lands it at `position`, with nothing to glide.
  void Place(QVector3D position) {
    FlightFrom = FlightTo = position;
    SetPosition(position);
  }

  /// Shown in flight, tinted by its tower's projectile colour when that reads as one.
  void Activate();
  /// The arrival effect, then free again, then `deactivated` when given.
  void Deactivate(std::function<void()> deactivated = {});
  /// Turns the projectile's nose toward `target`.
  void LookAt(QVector3D target);

  bool Exploding() const { return _exploding; }

 signals:
  void changed();

 private:
  static inline const QColor OwnTint{"#f3ecdf"};  // a tower that names no colour keeps this
  QColor _tint = OwnTint;
  bool _exploding = false;
  int _destroyDelayMs = 300;
  Tweener _deactivateSequence;
};

}  // namespace quarn
