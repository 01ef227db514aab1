#include "ui/tutorial/finger_pointer_view.h"

#include <QParallelAnimationGroup>
#include <QPauseAnimation>
#include <QPropertyAnimation>

#include "engine/window/game_window.h"

namespace quarn {
namespace {

QAbstractAnimation* Wait(QObject& owner, int ms) {
  return new QPauseAnimation(ms, &owner);
}

/// A tween that jumps its property to `to` at once, as a step of a sequence.
QAbstractAnimation* Put(QObject& target, const char* property, const QVariant& to) {
  auto* put = new QPropertyAnimation(&target, property, &target);
  put->setStartValue(to);
  put->setEndValue(to);
  put->setDuration(1);
  return put;
}

/// Puts the item at `to` at once, as a step of a sequence.
QAbstractAnimation* PutAt(QQuickItem& item, QPointF to) {
  auto* both = new QParallelAnimationGroup(&item);
  both->addAnimation(Put(item, "x", to.x()));
  both->addAnimation(Put(item, "y", to.y()));
  return both;
}

/// Moves the item to `to`, evenly.
QAbstractAnimation* MoveTo(QQuickItem& item, QPointF to, int ms) {
  auto* both = new QParallelAnimationGroup(&item);
  both->addAnimation(MakeTween(item, "x", to.x(), ms, Ease::Linear));
  both->addAnimation(MakeTween(item, "y", to.y(), ms, Ease::Linear));
  return both;
}

Tweener PlayForever(QAbstractAnimation* sequence) {
  sequence->setLoopCount(-1);
  return Play(sequence);
}

}  // namespace

void FingerPointerView::Show(QPointF position, qreal rotation) {
  Kill(_sequence);
  setVisible(true);
  setPosition(position);
  setRotation(rotation);
  const qreal y0 = y();
  _sequence = PlayForever(
      MakeSequence(*this, {MakeTween(*this, "y", y0 + height() * 0.5, TapHalfMs, Ease::Linear),
                           MakeTween(*this, "y", y0, TapHalfMs, Ease::Linear)}));
}

void FingerPointerView::ShowDragAnimation(QPointF start, QPointF end) {
  Kill(_sequence);
  // Not shifted by half the hand's width, as a hand drawn with its fingertip in its middle would
  // be: ours has the tip at its top left, where it is placed, and half a hand (36 px of a 70 px
  // cell) would move the tip onto the next cell, often the stone that the last merge made.
  setPosition(start);
  setRotation(0);
  setVisible(true);
  _sequence = PlayForever(MakeSequence(
      *this, {PutAt(*this, start), Put(*this, "rotation", 0.0), Wait(*this, DragWaitMs),
              MakeTween(*this, "rotation", DragTilt, DragTiltMs, Ease::Linear),
              Wait(*this, DragWaitMs), MoveTo(*this, end, DragMoveMs), Wait(*this, DragRestMs)}));
}

void FingerPointerView::Hide() {
  Kill(_sequence);
  setVisible(false);
}

void PointAt(FingerPointerView& hand, FingerPointerTargetView& target) {
  QQuickItem* layer = hand.parentItem();
  if (!layer) return;
  // A positioner places its children as the next frame is drawn: a page just made has its target
  // where it will stand only once the positioners above it have laid out.
  for (QQuickItem* item = &target; item; item = item->parentItem()) item->ensurePolished();
  const QPointF centre = target.mapToItem(layer, QPointF(target.width() / 2, target.height() / 2));
  hand.Show(centre, target.PointerRotation());
}

FingerPointerTargetView* FindTarget(QQuickItem& root, BattleTutorialStep step) {
  FingerPointerTargetView* found = nullptr;
  WalkItems(root, [&](QQuickItem& item) {
    auto* target = qobject_cast<FingerPointerTargetView*>(&item);
    if (!found && target && target->Step() == step) found = target;
  });
  return found;
}

}  // namespace quarn
