/*
 * Reports a left-button press to one listener as true, and its end as false. A press that has left
 * the area doesn't count again when it returns.
 */
#include "ui/common/hold_view.h"

#include <QMouseEvent>

namespace quarn {

HoldView::HoldView(QQuickItem* parent) : QQuickItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
}

void HoldView::Report(bool held) {
  if (_listener) _listener(held);
}

void HoldView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  _inside = true;
  Report(true);
}

void HoldView::mouseMoveEvent(QMouseEvent* event) {
  if (_inside && !contains(event->position())) {
    _inside = false;
    Report(false);  // the press left the area
  }
}

void HoldView::mouseReleaseEvent(QMouseEvent*) {
  _inside = false;
  Report(false);
}

void HoldView::mouseUngrabEvent() {
  // After a release, or once the press has left, this is already false and the lost grab adds no
  // report.
  if (!_inside) return;
  _inside = false;
  Report(false);
}

}  // namespace quarn
