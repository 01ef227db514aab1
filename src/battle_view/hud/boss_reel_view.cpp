/*
 * Plays the reel as two animations started together: one moves the position to the stop cell, the
 * other fades the reel in, holds it and swaps it for the boss panel. The icons must be set first,
 * since the stop cell is worked out from their number.
 */
#include "battle_view/hud/boss_reel_view.h"

#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QVariantAnimation>

namespace quarn {

void BossReelView::SetData(QStringList icons) {
  _icons = std::move(icons);
  _position = 0;
  emit iconsChanged();
  emit positionChanged();
}

void BossReelView::SetPanelOpacity(qreal opacity) {
  if (_bossPanel) _bossPanel->setProperty("panelOpacity", opacity);
}

void BossReelView::StartAnimation(int dataIndex, int durationMs) {
  Kill(_fade);
  Kill(_roll);
  _position = 0;
  if (_icons.isEmpty()) {
    _stopCell = -1;
    _reelOpacity = 0;
    SetPanelOpacity(1);
    emit positionChanged();
    return;
  }
  const int count = static_cast<int>(_icons.size());
  dataIndex = std::clamp(dataIndex, 0, count - 1);
  // Whole rounds keep the icon the same: with 5 icons and index 2 the roll stops on cell 37 of 50,
  // and 37 % 5 is 2.
  _stopCell = dataIndex + count * StopRound;
  _reelOpacity = 0;
  SetPanelOpacity(0);
  emit positionChanged();

  // For 3000 ms the fade in takes 600, the hold 2400 and the cross-fade 150; the roll ends at
  // 2400, so the reel rests 600 ms before it fades.
  const auto share = [durationMs](double part) { return static_cast<int>(durationMs * part); };
  auto* crossFade = new QVariantAnimation(this);
  crossFade->setStartValue(1.0);
  crossFade->setEndValue(0.0);
  crossFade->setDuration(share(FadeOut));
  connect(crossFade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    _reelOpacity = value.toReal();
    SetPanelOpacity(1 - _reelOpacity);
    emit positionChanged();
  });
  auto* hold = new QPauseAnimation(share(Scroll), this);
  _fade = Play(MakeSequence(
      *this, {MakeTween(*this, "reelOpacity", 1.0, share(FadeIn), Ease::Linear), hold, crossFade}));

  // The roll slows down to a stop, quartically, as a wheel does.
  auto* roll = new QPropertyAnimation(this, "position", this);
  roll->setEndValue(static_cast<qreal>(_stopCell));
  roll->setDuration(share(Scroll));
  roll->setEasingCurve(QEasingCurve::OutQuart);
  _roll = Play(roll);
}

}  // namespace quarn
