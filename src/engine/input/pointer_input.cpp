/*
 * Filters a window's events and turns them into pointer moves, presses and releases, and key
 * presses, for the input system. Mouse and touch feed the same single pointer: the position is
 * reported first, then a press or release at that spot. Events are passed on rather than consumed.
 */
#include "engine/input/pointer_input.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWindow>

namespace quarn {
namespace {

ScreenPosition ToScreen(const QPointF& point) {
  return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

/// Qt makes mouse events of touches too; the touch itself is what counts.
bool IsFromTouch(const QMouseEvent& event) {
  return event.pointingDevice() &&
         event.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

}  // namespace

PointerInput::PointerInput(QWindow& window, InputSystem& input) : QObject(&window), _input(input) {
  // The window is this object's parent and deletes it; `_input` is only a reference, so it must
  // outlive the events of the window.
  window.installEventFilter(this);
}

bool PointerInput::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      const auto& mouse = static_cast<const QMouseEvent&>(*event);
      // The touch is reported by its own case below; counting its mouse event too would press the
      // pointer twice.
      if (IsFromTouch(mouse)) break;
      const ScreenPosition at = ToScreen(mouse.position());
      _input.MovePointer(at);
      // A press of another button still moves the pointer, but does not press it.
      if (event->type() == QEvent::MouseButtonPress && mouse.button() == Qt::LeftButton)
        _input.PressPointer(at);
      if (event->type() == QEvent::MouseButtonRelease && mouse.button() == Qt::LeftButton)
        _input.ReleasePointer(at);
      break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
      // The first finger is the pointer; a second one only scrolls or zooms the scene.
      const auto& touch = static_cast<const QTouchEvent&>(*event);
      if (touch.points().isEmpty()) break;
      const QEventPoint& point = touch.points().front();
      const ScreenPosition at = ToScreen(point.position());
      _input.MovePointer(at);
      if (point.state() == QEventPoint::Pressed) _input.PressPointer(at);
      if (point.state() == QEventPoint::Released) _input.ReleasePointer(at);
      break;
    }
    case QEvent::KeyPress: {
      const auto& key = static_cast<const QKeyEvent&>(*event);
      // A key held down sends its press again and again; only the first one counts.
      if (!key.isAutoRepeat()) _input.PressKey(key.key());
      break;
    }
    default:
      break;
  }
  // The base filter returns false, which lets the event go on to the window.
  return QObject::eventFilter(watched, event);
}

}  // namespace quarn
