/*
 * Keeps one boolean and three drawn numbers in step. A value set from code jumps straight to its
 * end position, while a click animates there over the same three properties. Either path stops the
 * motion in progress, so only one writer moves the thumb and frames at a time.
 */
#include "ui/common/switch_view.h"

#include <QParallelAnimationGroup>

namespace quarn {

SwitchView::SwitchView(QQuickItem* parent) : ButtonView(parent) {
  // First of the click's listeners: whoever listens after hears the state already flipped.
  SetOnClick([this] { Toggle(); });
}

void SwitchView::componentComplete() {
  ButtonView::componentComplete();
  // Properties may arrive in any order while the item loads, so placing waits until the thumb's
  // width is known.
  _initialized = true;
  UpdateSwitchState();
}

void SwitchView::SetIsActive(bool isActive) {
  Kill(_tweener);
  if (isActive != _isActive) {
    _isActive = isActive;
    emit isActiveChanged();
  }
  UpdateSwitchState();
}

void SwitchView::UpdateSwitchState() {
  if (!_initialized) return;
  SetActiveAlpha(_isActive ? 1 : 0);
  SetDisabledAlpha(_isActive ? 0 : 1);
  SetThumbLeft(_isActive ? 1 - _thumbWidth : 0);
}

void SwitchView::Toggle() {
  _isActive = !_isActive;
  emit isActiveChanged();
  Kill(_tweener);
  // The three tweens run side by side; with a thumb width of 0.3, switching on slides `thumbLeft`
  // to 0.7.
  auto* motion = new QParallelAnimationGroup(this);
  motion->addAnimation(
      MakeTween(*this, "thumbLeft", _isActive ? 1 - _thumbWidth : 0.0, _thumbMs, Ease::Linear));
  motion->addAnimation(
      MakeTween(*this, "activeAlpha", _isActive ? 1.0 : 0.0, _changeFrameMs, Ease::Linear));
  motion->addAnimation(
      MakeTween(*this, "disabledAlpha", _isActive ? 0.0 : 1.0, _changeFrameMs, Ease::Linear));
  _tweener = Play(motion);
  if (_onStateChanged) _onStateChanged(_isActive);
}

void SwitchView::SetThumbLeft(qreal left) {
  // The comparison is relative and useless around zero, so both sides are shifted by one.
  if (qFuzzyCompare(left + 1, _thumbLeft + 1)) return;
  _thumbLeft = left;
  emit thumbLeftChanged();
}

void SwitchView::SetActiveAlpha(qreal alpha) {
  if (qFuzzyCompare(alpha + 1, _activeAlpha + 1)) return;
  _activeAlpha = alpha;
  emit activeAlphaChanged();
}

void SwitchView::SetDisabledAlpha(qreal alpha) {
  if (qFuzzyCompare(alpha + 1, _disabledAlpha + 1)) return;
  _disabledAlpha = alpha;
  emit disabledAlphaChanged();
}

}  // namespace quarn
