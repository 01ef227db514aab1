/*
 * Animates a tower's appearing, moving, hiding and going, mostly through its scale. Several
 * animations write that one property, so a method that starts a new one first kills those that
 * would compete with it. Shrink is the shared way out: Hide and SelfDestroy differ just in what
 * they run when it ends. The plain setters emit changed when a value really differs.
 */
#include "battle_view/actors/spawned_tower_actor.h"

#include <numbers>

#include <QParallelAnimationGroup>

#include "battle_view/actors/tower_outline.h"
#include "engine/window/game_window.h"

namespace quarn {
namespace {

constexpr int GrowMs = 200;
constexpr int JumpHalfMs = 75;
constexpr int UnfoldMs = 250;
constexpr qreal SelectedScale = 1.1;

}  // namespace

SpawnedTowerActor::SpawnedTowerActor(QQuickItem* parent) : QQuickItem(parent) {}

void SpawnedTowerActor::componentComplete() {
  QQuickItem::componentComplete();
  // Starts from nothing once its QML properties are set, then grows to full size.
  setScale(0);
  _scaleTweener = Tween(*this, "scale", 1.0, GrowMs);
}

TowerOutline* SpawnedTowerActor::Outline() {
  TowerOutline* found = nullptr;
  WalkItems(*this, [&](QQuickItem& item) {
    if (!found) found = qobject_cast<TowerOutline*>(&item);
  });
  return found;
}

void SpawnedTowerActor::SetCentre(QPointF centre) {
  if (centre == Position()) return;
  // The item's own position is its top left corner: a 40 by 40 tower centred on (100, 80) goes to
  // (80, 60).
  setPosition(centre - QPointF(width() / 2, height() / 2));
  emit moved();
}

void SpawnedTowerActor::SetPosition(QPointF position, bool withAnimation) {
  if (!withAnimation) {
    SetCentre(position);
    return;
  }
  Kill(_selectTweener);
  Kill(_scaleTweener);
  // The move takes no time and falls where the scale is 0, so the tower is never seen sliding. The
  // whole jump lasts 150 ms.
  _scaleTweener =
      Play(MakeSequence(*this, {MakeTween(*this, "scale", 0.0, JumpHalfMs, Ease::Linear),
                                MakeTween(*this, "centre", position, 0, Ease::Linear),
                                MakeTween(*this, "scale", 1.0, JumpHalfMs, Ease::Linear)}));
}

void SpawnedTowerActor::Init(const QColor& color, int vertexAmount) {
  TowerOutline* outline = Outline();
  if (!outline) return;
  // An unfolding still under way would overwrite the starting values set below.
  Kill(_outlineTweener);
  outline->SetColor(color);
  outline->SetVertexAmount(vertexAmount);
  outline->SetStartAngle(-std::numbers::pi / 2);
  outline->SetRadius(0.2);
  // Radius and angle run together, so the outline makes a half turn while it widens from 0.2 to
  // 0.5. As the group's parent, the outline takes it along when destroyed.
  auto* unfold = new QParallelAnimationGroup(outline);
  unfold->addAnimation(MakeTween(*outline, "radius", 0.5, UnfoldMs, Ease::Linear));
  unfold->addAnimation(
      MakeTween(*outline, "startAngle", std::numbers::pi / 2, UnfoldMs, Ease::Linear));
  _outlineTweener = Play(unfold);
}

void SpawnedTowerActor::Shrink(std::function<void()> then) {
  Kill(_selectTweener);
  Kill(_scaleTweener);
  QAbstractAnimation* shrink = MakeTween(*this, "scale", 0.0, GrowMs, Ease::Linear);
  // With this as the context, the callback is dropped if the actor is destroyed first.
  connect(shrink, &QAbstractAnimation::finished, this, std::move(then));
  _scaleTweener = Play(shrink);
}

void SpawnedTowerActor::Hide() {
  // Set at once, though the item stays visible until the shrinking ends.
  _hidden = true;
  Shrink([this] { setVisible(false); });
}

void SpawnedTowerActor::Show() {
  _hidden = false;
  // Stops a shrink begun by Hide, whose end would make the tower invisible again.
  Kill(_scaleTweener);
  setVisible(true);
  _scaleTweener = Tween(*this, "scale", 1.0, GrowMs);
}

void SpawnedTowerActor::SelfDestroy() {
  Shrink([this] { deleteLater(); });
}

void SpawnedTowerActor::SetFrame(const QString& frameAddress) {
  if (frameAddress == _frameAddress) return;
  _frameAddress = frameAddress;
  emit changed();
}

void SpawnedTowerActor::SetDimming(bool dimmed, bool marked) {
  if (dimmed == _dimmed && marked == _marked) return;
  _dimmed = dimmed;
  _marked = marked;
  emit changed();
}

void SpawnedTowerActor::Select() {
  Kill(_selectTweener);
  _selectTweener = Tween(*this, "scale", SelectedScale, GrowMs);
}

void SpawnedTowerActor::SetIcon(const QString& iconAddress) {
  if (iconAddress == _iconAddress) return;
  _iconAddress = iconAddress;
  emit changed();
}

}  // namespace quarn
