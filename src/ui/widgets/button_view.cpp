/*
 * Turns left-button mouse and touch input into one press-and-release cycle. Both kinds of input
 * end in Press and Release, which share the pressed flag and a single scale tween, so a new motion
 * first kills the one before it. A release inside the item runs the listeners and then emits the
 * signal for QML. Release does nothing unless a press is held, so an ungrab after a normal release
 * has no effect.
 */
#include "ui/widgets/button_view.h"

#include <QMouseEvent>
#include <QPointer>
#include <QTouchEvent>

namespace quarn {

ButtonView::ButtonView(QQuickItem* parent) : QQuickItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setAcceptTouchEvents(true);
}

void ButtonView::SetInteractable(bool interactable) {
  if (_interactable == interactable) return;
  _interactable = interactable;
  emit interactableChanged();
}

void ButtonView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  Press();
}

void ButtonView::mouseReleaseEvent(QMouseEvent* event) {
  Release(contains(event->position()));
}

void ButtonView::mouseUngrabEvent() {
  Release(false);
}

void ButtonView::touchEvent(QTouchEvent* event) {
  if (event->points().isEmpty()) return;
  const QEventPoint& point = event->points().front();
  event->accept();
  if (point.state() == QEventPoint::Pressed) Press();
  if (point.state() == QEventPoint::Released) Release(contains(point.position()));
}

void ButtonView::itemChange(ItemChange change, const ItemChangeData& value) {
  // Shown again, it stands at its full size.
  if (change == ItemVisibleHasChanged && value.boolValue) {
    Kill(_tweener);
    setScale(1);
  }
  QQuickItem::itemChange(change, value);
}

void ButtonView::Press() {
  if (!_interactable) return;
  SetPressed(true);
  Kill(_tweener);
  _tweener = Tween(*this, "scale", _pressedScale, _pressMs, Ease::OutBack);
}

void ButtonView::Release(bool isClick) {
  if (!_pressed) return;
  SetPressed(false);
  Kill(_tweener);
  // Disabled while held: the press still ends, but the scale snaps back and no click follows.
  if (!_interactable) {
    setScale(1);
    return;
  }
  _tweener = Tween(*this, "scale", 1.0, _pressMs, Ease::OutBack);
  if (!isClick) return;
  // A listener may destroy this button, and its QML with it.
  QPointer<ButtonView> alive(this);
  // The loop walks a copy, because a listener may add another through SetOnClick or destroy the
  // button together with its list.
  const std::vector<std::function<void()>> listeners = _onClick;
  for (const auto& listener : listeners) {
    if (listener) listener();
    if (!alive) return;
  }
  emit clicked();
}

void ButtonView::SetPressed(bool pressed) {
  if (_pressed == pressed) return;
  _pressed = pressed;
  emit pressedChanged();
}

}  // namespace quarn
