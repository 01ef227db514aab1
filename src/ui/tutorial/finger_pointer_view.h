#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "engine/tweens/tweens.h"
#include "meta/tutorials/tutorial_framework.h"

namespace quarn {

/// The tutorial's hand, in the coordinates of the item it lies on: it taps in place, bobbing by
/// half its height, or drags from one spot to another and starts over.
class FingerPointerView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr int TapHalfMs = 500;
  static constexpr int DragWaitMs = 500;
  static constexpr int DragTiltMs = 500;
  static constexpr qreal DragTilt = 25;  // degrees
  static constexpr int DragMoveMs = 1500;
  static constexpr int DragRestMs = 1000;

  using QQuickItem::QQuickItem;

  /// The hand taps at `position` (its top left), turned by `rotation` degrees.
  void Show(QPointF position, qreal rotation);
  /// The hand drags from `start` to `end` (its fingertip, at its top left, on each).
  void ShowDragAnimation(QPointF start, QPointF end);
  void Hide();

  bool IsRunning() const { return !_sequence.isNull(); }

 private:
  Tweener _sequence;
};

/// Where the hand points for one tutorial step: the item's centre.
class FingerPointerTargetView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int step MEMBER _step NOTIFY changed)  // a `BattleTutorialStep`
  Q_PROPERTY(qreal pointerRotation MEMBER _pointerRotation NOTIFY changed)  // degrees

 public:
  using QQuickItem::QQuickItem;
  BattleTutorialStep Step() const { return static_cast<BattleTutorialStep>(_step); }
  qreal PointerRotation() const { return _pointerRotation; }

 signals:
  void changed();

 private:
  int _step = 0;
  qreal _pointerRotation = 0;
};

/// The hand taps the centre of `target`, turned as the target says; the hand and the target may
/// lie in different parts of the scene.
void PointAt(FingerPointerView& hand, FingerPointerTargetView& target);

/// The first target of `step` below `root`, in scene order, or null.
FingerPointerTargetView* FindTarget(QQuickItem& root, BattleTutorialStep step);

}  // namespace quarn
