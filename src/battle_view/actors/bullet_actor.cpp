/*
 * Runs the visible life of a pooled projectile: shown in flight, then bursting for a short wait,
 * then hidden and free. IsUsing stays true through the burst, so the pool cannot hand the bullet
 * out until its effect has ended.
 */
#include "battle_view/actors/bullet_actor.h"

#include <cmath>
#include <numbers>

#include <QPauseAnimation>

namespace quarn {

BulletActor::BulletActor(QQuickItem* parent) : ActorView(parent) {
  setVisible(false);
}

void BulletActor::Activate() {
  // An earlier burst still waiting to end would otherwise hide the bullet in mid-flight.
  Kill(_deactivateSequence);
  _exploding = false;
  IsUsing = true;
  // A pooled bullet forgets its last tower's colour.
  _tint = OwnTint;
  if (Source && Source->Entity) {
    const QString text = QString::fromStdString(Source->Entity->ProjectileColor);
    if (QColor::isValidColorName(text)) _tint = QColor::fromString(text);
  }
  emit changed();
  setVisible(true);
}

void BulletActor::Deactivate(std::function<void()> deactivated) {
  Kill(_deactivateSequence);
  _exploding = true;
  emit changed();
  auto* wait = new QPauseAnimation(_destroyDelayMs, this);
  connect(wait, &QAbstractAnimation::finished, this, [this, deactivated = std::move(deactivated)] {
    setVisible(false);
    IsUsing = false;
    _exploding = false;
    emit changed();
    if (deactivated) deactivated();
  });
  _deactivateSequence = Play(wait);
}

void BulletActor::LookAt(QVector3D target) {
  const QVector3D along = target - FlightTo;
  // A step that ends exactly on the mob leaves no direction, so the last rotation stays. Otherwise
  // a target straight above gives 0 degrees and one to the right gives 90.
  if (along.x() == 0 && along.y() == 0) return;
  // The projectile's art points up; the screen's y points down.
  setRotation(std::atan2(along.x(), -along.y()) * 180 / std::numbers::pi);
}

}  // namespace quarn
