/*
 * Runs the results dialog from reset to close. Opening puts the slide and the rewards back to
 * zero; a close click then either plays the reward animation or calls the close callback. The
 * click doesn't hide the dialog itself: that is left to Close().
 */
#include "battle_view/hud/battle_results_views.h"

namespace quarn {
namespace {

constexpr int ClassicPvp = 1;  // `BattleType::ClassicPvp`

}  // namespace

void BattleResultsView::Show(int battleType, int waveAmount, const QString& waveTitle) {
  Kill(_tweener);
  _battleType = battleType;
  _waveNumber = QString::number(waveAmount);
  _waveTitle = waveTitle;
  _shown = true;
  _rewardsShown = false;
  _slide = 0;
  _rewardsScale = 0;
  emit changed();
  emit motion();
  ShowPopup();
}

void BattleResultsView::Close() {
  Kill(_tweener);
  _shown = false;
  emit changed();
  HidePopup(false);
}

void BattleResultsView::OnCloseClicked() {
  if (!_shown) return;
  if (_battleType != ClassicPvp || _rewardsShown) {
    if (_close) _close();
    return;
  }
  // A second click before the rows are out starts the slide again from where the panels are.
  Kill(_tweener);
  QAbstractAnimation* slide = MakeTween(*this, "slide", 1.0, AnimationMs, Ease::Linear);
  // The flag turns true when the slide ends, with the scale still to run, so a click during the
  // pop already closes.
  connect(slide, &QAbstractAnimation::finished, this, [this] {
    _rewardsShown = true;
    emit changed();
  });
  _tweener = Play(MakeSequence(*this, {slide, MakeTween(*this, "rewardsScale", 1.0, AnimationMs)}));
}

}  // namespace quarn
