/*
 * Shows a mob that pops in, shrinks away and glides between placings. SetPosition records the spot
 * and the last step, and Glide draws ahead of that spot by a share of the step. Show, Die and
 * Teleport animate the same scale, so each kills the tween held in _scaling before starting its
 * own.
 */
#include "battle_view/actors/mob_actor.h"

#include <algorithm>

namespace quarn {
namespace {

// A move longer than this over one step is a jump (a teleport, the first placing), not a walk.
constexpr float MaxPacePx = 40;

}  // namespace

MobActor::MobActor(QQuickItem* parent) : ActorView(parent) {
  setVisible(false);
}

void MobActor::SetLooks(const QString& icon, bool boss, int size) {
  _icon = icon;
  _boss = boss;
  _size = size;
  emit looksChanged();
}

void MobActor::Show() {
  setVisible(true);
  _shown = true;
  _busy = false;
  Kill(_scaling);
  setScale(0);
  _scaling = Tween(*this, "scale", 1.0, ShowMs, Ease::OutBack);
}

void MobActor::Die() {
  _dead = true;
  Kill(_scaling);
  QAbstractAnimation* shrink = MakeTween(*this, "scale", 0.0, DieMs, Ease::Linear);
  connect(shrink, &QAbstractAnimation::finished, this, [this] { setVisible(false); });
  _scaling = Play(shrink);
}

void MobActor::Teleport() {
  _busy = true;
  Kill(_scaling);
  QAbstractAnimation* shrink = MakeTween(*this, "scale", 0.0, TeleportHalfMs, Ease::Linear);
  connect(shrink, &QAbstractAnimation::finished, this, [this] {
    // Glide was held off during the shrink, and the cleared pace keeps it off until the next
    // SetPosition. A mob that died meanwhile isn't grown again.
    _busy = false;
    _pace = {};
    if (!_dead) _scaling = Tween(*this, "scale", 1.0, TeleportHalfMs, Ease::OutBack);
  });
  _scaling = Play(shrink);
}

void MobActor::SetHealth(int health) {
  // The flag lets the first value through even when it equals the initial one.
  if (_healthSet && health == _health) return;
  _healthSet = true;
  _health = health;
  _healthText = health <= 0 ? QString() : QString::number(health);
  emit healthChanged();
}

void MobActor::UpdateFreeze(FreezeType kind, int counter) {
  if (kind == FreezeType::Net) {
    _netShown = counter > 0;
  } else if (kind == FreezeType::Ice) {
    _iceOpacity = counter > 0 ? std::min(1.0, _freezeAlphaMod * counter) : 0.0;
  } else {
    return;
  }
  emit freezeChanged();
}

void MobActor::SetLead(bool lead) {
  if (lead == _lead) return;
  _lead = lead;
  emit marksChanged();
}

void MobActor::SetLabelShown(bool shown) {
  if (shown == _labelShown) return;
  _labelShown = shown;
  emit marksChanged();
}

void MobActor::SetPosition(QVector3D position) {
  const QVector3D step = position - _at;
  const bool walked = _shown && step.toVector2D().length() <= MaxPacePx;
  _pace = walked ? QVector3D(step.x(), step.y(), 0) : QVector3D();
  _at = position;
  Place(position);
}

void MobActor::Glide(float share) {
  if (_pace.isNull() || _busy) return;
  // From (100, 50) with a pace of (6, 0), a share of 0.5 draws at (103, 50). _at is left alone, so
  // repeated calls don't add up.
  Place(_at + _pace * std::clamp(share, 0.0f, 1.0f));
}

}  // namespace quarn
