/*
 * Holds a countdown label's text and visibility, and reports back when the label becomes shown or
 * is destroyed.
 */
#include "ui/dialogs/timer_view.h"

namespace quarn {

TimerView::~TimerView() {
  _enabled = false;
  // The label already reads as not enabled here, and its members still exist while the callback
  // runs.
  if (_onDestroy) _onDestroy(*this);
}

void TimerView::SetTimer(const QString& text) {
  if (text == _text) return;
  _text = text;
  emit textChanged();
}

void TimerView::componentComplete() {
  QQuickItem::componentComplete();
  SetEnabled(isVisible());
}

void TimerView::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  // Changes before completion are skipped, since componentComplete reads the visibility itself.
  if (change == ItemVisibleHasChanged && isComponentComplete()) SetEnabled(isVisible());
}

void TimerView::SetEnabled(bool enabled) {
  if (enabled == _enabled) return;
  _enabled = enabled;
  // Hiding only clears the flag; the callback runs on the change from hidden to shown.
  if (enabled && _onEnable) _onEnable(*this);
}

}  // namespace quarn
