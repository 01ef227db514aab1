/*
 * Moves a pointing finger in one of two endless loops, a tap on the spot or a drag between two
 * points. Both loops share one tweener, so starting either, or hiding the finger, first kills the
 * one that runs.
 */
#include "battle_view/hud/finger_pointer_view.h"

#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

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
  // Read after the move, so the tap is relative to the new place: at y 100 with height 40 the
  // finger goes to 120 and back.
  const qreal y0 = y();
  _sequence = PlayForever(MakeSequence(
      *this, {MakeTween(*this, "y", y0 + height() * 0.5, TapHalfMs, Ease::Linear),
              MakeTween(*this, "y", y0, TapHalfMs, Ease::Linear)}));
}

void FingerPointerView::ShowDragAnimation(QPointF start, QPointF end) {
  Kill(_sequence);
  // Both ends move by half the width, which keeps the path's direction and length.
  const QPointF shift(width() * 0.5, 0);
  start += shift;
  end += shift;
  setPosition(start);
  setRotation(0);
  setVisible(true);
  // The two leading steps matter from the second pass on: the finger ends a pass tilted and at the
  // end point, and has to jump back before it drags again.
  _sequence = PlayForever(MakeSequence(
      *this, {Put(*this, "position", start), Put(*this, "rotation", 0.0), Wait(*this, DragWaitMs),
              MakeTween(*this, "rotation", DragTilt, DragTiltMs, Ease::Linear),
              Wait(*this, DragWaitMs), MakeTween(*this, "position", end, DragMoveMs, Ease::Linear),
              Wait(*this, DragRestMs)}));
}

void FingerPointerView::Hide() {
  Kill(_sequence);
  setVisible(false);
}

}  // namespace quarn
