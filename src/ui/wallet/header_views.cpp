/*
 * Moves the money counter and the level bar to new values, at once or by tweens on their
 * properties. Each view kills its running tween before a change, so an old one can't overwrite the
 * new value.
 */
#include "ui/wallet/header_views.h"

#include <cmath>

#include "ui/wallet/tween_steps.h"

namespace quarn {

void MoneyView::SetAmount(int amount, bool animated) {
  // A first amount of 0 equals the default, yet must still mark the counter as inited.
  if (amount == _amount && _inited) return;
  _inited = true;
  Kill(_count);
  _amount = amount;
  if (animated)
    _count = Tween(*this, "shownAmount", amount, CountMs, Ease::Linear);
  else
    SetShownAmount(amount);
}

void LevelProgressView::SetValue(qreal value) {
  if (value == _value) return;
  _value = value;
  emit valueChanged();
}

void LevelProgressView::SetBadgeScale(qreal scale) {
  if (scale == _badgeScale) return;
  _badgeScale = scale;
  emit badgeScaleChanged();
}

void LevelProgressView::SetAtOnce(int exp, int nextLevelExp, int level) {
  // At least 1, so a fill can be divided by it.
  _maxValue = std::max(nextLevelExp, 1);
  _level = level;
  emit levelChanged();
  SetValue(exp);
}

QAbstractAnimation* LevelProgressView::MakeSetAtOnce(int exp, int nextLevelExp, int level) {
  return MakeCall(*this, [this, exp, nextLevelExp, level] { SetAtOnce(exp, nextLevelExp, level); });
}

QAbstractAnimation* LevelProgressView::MakeLevelPunch() {
  // Whether it ends or is cut short, the badge is back at its own size.
  QAbstractAnimation* punch = MakePunch(*this, "badgeScale", 0.5, 500, 1);
  QObject::connect(punch, &QObject::destroyed, this, [this] { SetBadgeScale(1); });
  return punch;
}

void LevelProgressView::SetProgress(int exp, int nextLevelExp, int level, bool animated) {
  Kill(_sequence);
  if (!animated) {
    SetAtOnce(exp, nextLevelExp, level);
    return;
  }
  // `_level` changes only when the set step runs, so after a cut the comparison is with the level
  // on screen.
  const int shownLevel = _level;
  QAbstractAnimation* sequence = MakeSequence(*this, {});
  auto append = [&](QAbstractAnimation* step) { AppendStep(*sequence, step); };
  // From 40 of 50 to 10 of 60 a level up, the bar fills to 50, restarts at 0 of 60, then runs to
  // 10. Several levels gained at once play as one.
  if (level > shownLevel) {
    append(MakeTween(*this, "value", qreal(_maxValue), _durationMs, Ease::Linear));
    append(MakeSetAtOnce(0, nextLevelExp, level));
    append(MakeLevelPunch());
  }
  append(MakeTween(*this, "value", qreal(exp), _durationMs, Ease::Linear));
  // On a lower level the bar first runs to `exp` against the old maximum.
  if (level < shownLevel) {
    append(MakeSetAtOnce(exp, nextLevelExp, level));
    append(MakeLevelPunch());
  }
  _sequence = Play(sequence);
}

}  // namespace quarn
