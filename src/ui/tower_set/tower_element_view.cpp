/*
 * Applies a tower's sprites to a tile, at once or in the middle of a flip. Both ways end in
 * ApplySprites, which keeps the shown frame when the new one is empty.
 */
#include "ui/tower_set/tower_element_view.h"

namespace quarn {

void TowerElementView::SetTowerSprites(const QString& icon, const QString& frame) {
  ApplySprites(icon, frame);
}

void TowerElementView::ApplySprites(const QString& icon, const QString& frame) {
  SetIcon(icon);
  if (!frame.isEmpty()) SetQualityFrame(frame);
}

void TowerSetElementView::SetTowerSprites(const QString& icon, const QString& frame) {
  if (_updateIconWithAnimation) {
    Flip(icon, frame);
  } else {
    ApplySprites(icon, frame);
  }
}

void TowerSetElementView::Flip(const QString& icon, const QString& frame) {
  // A new flip starts from wherever the last one was stopped.
  Kill(_sequence);
  QAbstractAnimation* away = MakeTween(*this, "flipAngle", 90.0, FlipHalfMs, Ease::Linear);
  QAbstractAnimation* back = MakeTween(*this, "flipAngle", 0.0, FlipHalfMs, Ease::Linear);
  // The strings are captured by value, because the first half ends 200 ms later, when the caller's
  // references may be gone.
  connect(away, &QAbstractAnimation::finished, this,
          [this, icon, frame] { ApplySprites(icon, frame); });
  _sequence = Play(MakeSequence(*this, {away, back}));
}

}  // namespace quarn
