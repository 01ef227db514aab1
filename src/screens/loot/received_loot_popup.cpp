/*
 * Plays a received loot as a chain of timed runs: Tick advances the current run, Apply turns its
 * elapsed time into positions and opacities for the view, and Finish picks what follows. `_stage`
 * decides which inputs count, while `_run` says what is moving; Block holds input back until a run
 * ends. Cards wait in `_towers` and move to `_revealed` one at a time. Two side clocks, the tail
 * and the burst, advance beside the runs, so the bar can fill while the popup already waits for a
 * tap.
 */
#include "screens/loot/received_loot_popup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quarn {
namespace {

/// How far `ms` is through a step from `from` lasting `length`, 0 to 1.
qreal Part(int ms, int from, int length) {
  // Clamping lets overlapping steps share one clock: Part(750, 500, 500) is 0.5, while any time
  // before 500 gives 0 and any after 1000 gives 1. `length` must not be 0.
  return std::clamp(static_cast<qreal>(ms - from) / length, 0.0, 1.0);
}

// Takes the run as an int because the Run enum is private to the class. The cases follow its
// declaration order, None being 0, so reordering the enum means changing them too.
int Length(int run) {
  using P = ReceivedLootPopup;
  switch (run) {
    case 1:
      return P::GlobalInMs;  // FadeIn
    case 2:
      return P::ShakeMs;
    case 3:
      return P::RevealMs;
    case 4:
      return P::HideMs;
    case 5:
      return P::GlobalInMs;  // FadeOut
    default:
      return 0;
  }
}

QString Amount(int amount) {
  return QStringLiteral("x%1").arg(amount);
}

// The tail's full length, 250 ms of OK fade and then 1000 ms of bar fill; Tick stops its clock
// there.
constexpr int TailMs = ReceivedLootPopup::PartFadeMs + ReceivedLootPopup::BarFillMs;

}  // namespace

void ReceivedLootPopup::Show(ReceivedLootViewModel loot) {
  for (ReceivedLootTowerViewModel& tower : loot.ReceivedLootTowerViewModels)
    _towers.push_back(std::move(tower));
  loot.ReceivedLootTowerViewModels.clear();
  _current = std::move(loot);
  Reset();
  // Starts invisible, and no presentation is chosen until the fade-in ends. Reset covers the
  // card's parts only, so the fade and the chest's values are cleared here.
  _motion.GlobalAlpha = 0;
  _motion.ChestShake = 0;
  _motion.ChestGlow = 0;
  _motion.Burst = 0;
  if (_view) _view->setVisible(true);
  _stage = Stage::Block;
  Start(Run::FadeIn);
}

void ReceivedLootPopup::Close() {
  _current.reset();
  _revealed.reset();
  _towers.clear();  // left over, they would play ahead of the next loot's
  _run = Run::None;
  _tailMs = -1;
  _burstMs = -1;
  _towerOnScreen = false;
  _stage = Stage::Idle;
  Present(ReceivedLootPopupView::None);
  if (_view) _view->setVisible(false);
}

void ReceivedLootPopup::Reset() {
  // Puts the card's parts back at their start points, unseen, and stops the tail so that the last
  // card's OK button and bar do not carry over.
  _motion.IconAlpha = _motion.AmountAlpha = _motion.ExpAlpha = _motion.OkAlpha = 0;
  _motion.IconPlace = _motion.AmountPlace = _motion.ExpPlace = -1;
  _tailMs = -1;
}

void ReceivedLootPopup::Start(Run run) {
  _run = run;
  _runMs = 0;
  Apply();
}

void ReceivedLootPopup::Tick(int ms) {
  if (_tailMs >= 0) _tailMs = std::min(_tailMs + ms, TailMs);
  if (_burstMs >= 0) _burstMs = std::min(_burstMs + ms, BurstMs);
  if (_run == Run::None) {
    Apply();
    return;
  }
  // Time past a run's end is not carried on: a 16 ms tick that takes a 250 ms fade to 256 starts
  // the next run at 0.
  _runMs += ms;
  Apply();
  const Run run = _run;
  if (_runMs >= Length(static_cast<int>(run))) {
    // Cleared before Finish, which may start the next run; clearing afterwards would cancel it.
    _run = Run::None;
    Finish(run);
  }
}

void ReceivedLootPopup::Apply() {
  ReceivedLootPopupView::Motion& m = _motion;
  const int t = _runMs;
  switch (_run) {
    case Run::FadeIn:
      m.GlobalAlpha = Part(t, 0, GlobalInMs);
      break;
    case Run::FadeOut:
      m.GlobalAlpha = 1 - Part(t, 0, GlobalInMs);
      break;
    case Run::Shake: {
      // Vibrato 10 over the shake, dying away, while the glow grows.
      const qreal p = Part(t, 0, ShakeMs);
      // Ten full swings whose reach shrinks to nothing: at 25 ms the sine peaks and the tilt is 30
      // * 0.975 = 29.25 degrees, and at 1000 ms it is 0.
      m.ChestShake = ShakeDegrees * std::sin(p * 10 * 2 * std::numbers::pi) * (1 - p);
      m.ChestGlow = p;
      break;
    }
    case Run::Reveal:
      // Icon, amount and bar enter 500 ms apart, each fading in over the first half of its 500 ms
      // move. An amount of 7 reads x4 at 750 ms, as 3.5 rounds up.
      m.IconAlpha = Part(t, 0, PartFadeMs);
      m.IconPlace = Part(t, 0, PartMoveMs) - 1;
      m.AmountAlpha = Part(t, PartMoveMs, PartFadeMs);
      m.AmountPlace = Part(t, PartMoveMs, PartMoveMs) - 1;
      m.ExpAlpha = Part(t, 2 * PartMoveMs, PartFadeMs);
      m.ExpPlace = Part(t, 2 * PartMoveMs, PartMoveMs) - 1;
      // The count ticks up as it flies in.
      if (_view && _revealed)
        _view->SetAmountText(Amount(
            static_cast<int>(std::lround(_revealed->Amount * Part(t, PartMoveMs, PartMoveMs)))));
      break;
    case Run::Hide:
      // The parts leave in the same order, at 0, 500 and 750 ms; the last ends at 1250, which is
      // HideMs.
      m.IconAlpha = 1 - Part(t, 0, PartFadeMs);
      m.IconPlace = Part(t, 0, PartMoveMs);
      m.AmountAlpha = 1 - Part(t, PartMoveMs, PartFadeMs);
      m.AmountPlace = Part(t, PartMoveMs, AmountOutMs);
      m.ExpAlpha = 1 - Part(t, PartMoveMs + AmountOutMs, PartFadeMs);
      m.ExpPlace = Part(t, PartMoveMs + AmountOutMs, PartMoveMs);
      break;
    case Run::None:
      break;
  }
  if (_tailMs >= 0 && _revealed) {
    m.OkAlpha = Part(_tailMs, 0, PartFadeMs);
    // The bar waits for the OK fade: from 40 to 100 experience, it stands at 70 when the tail is
    // at 750 ms.
    m.ExpValue = _revealed->ExpStartValue + (_revealed->ExpFinishValue - _revealed->ExpStartValue) *
                                                Part(_tailMs, PartFadeMs, BarFillMs);
  }
  if (_burstMs >= 0) m.Burst = Part(_burstMs, 0, BurstMs);
  if (_view) _view->SetMotion(m);
}

void ReceivedLootPopup::Finish(Run run) {
  switch (run) {
    case Run::FadeIn:
      if (_current && _current->LootAnimationType == LootAnimationType::Full)
        ShowChestPreview();
      else
        ShowReceivedTowers();
      break;
    case Run::Shake:
      _burstMs = 0;
      ShowReceivedTowers();
      break;
    case Run::Reveal:
      if (_view && _revealed) _view->SetAmountText(Amount(_revealed->Amount));
      _stage = Stage::Waiting;
      _tailMs = 0;
      break;
    case Run::Hide:
      // Block must be left first, or MoveNextAnimation would return at once and the popup would
      // stall.
      _stage = Stage::LootAnimation;
      _towerOnScreen = false;
      MoveNextAnimation();
      break;
    case Run::FadeOut:
      // Closed before the callback, so the stage is already Idle when the owner asks to show its
      // next loot.
      Close();
      if (_onEnd) _onEnd();
      break;
    case Run::None:
      break;
  }
}

void ReceivedLootPopup::Present(ReceivedLootPopupView::Presentation presentation) {
  if (_view) _view->SetPresentation(presentation);
}

void ReceivedLootPopup::ShowChestPreview() {
  if (!_current) return;
  if (_view) _view->SetChest(QString::fromStdString(_current->Icon), true);
  _stage = Stage::ChestPreview;
  Present(ReceivedLootPopupView::Chest);
  if (_onChestPreview) _onChestPreview();
}

void ReceivedLootPopup::OpenChest() {
  // The stage stays ChestPreview during the shake, so the run is checked too; otherwise a second
  // tap would restart it.
  if (_stage != Stage::ChestPreview || _run == Run::Shake) return;
  if (_view) _view->SetChestInteractable(false);
  Start(Run::Shake);
}

void ReceivedLootPopup::ShowReceivedTowers() {
  _stage = Stage::LootAnimation;
  Present(ReceivedLootPopupView::Reveal);
  MoveNextAnimation();
}

void ReceivedLootPopup::MoveNextAnimation() {
  // The chest opens by its own button only.
  if (!_current || _stage == Stage::Block || _stage == Stage::ChestPreview) return;
  // With cards left, the one on screen is hidden first and the next is shown when that run ends.
  // The last card is not hidden: the popup goes straight to the grid or the fade-out. A Single
  // loot with no cards fades out right after fading in.
  if (!_towers.empty()) {
    if (_towerOnScreen)
      HideTowerLootAnimation();
    else
      ShowTowerLootAnimation();
    return;
  }
  if (_current->LootAnimationType == LootAnimationType::Full)
    ShowLootPreview();
  else
    ShowFinishAnimation();
}

void ReceivedLootPopup::Tap() {
  if (_stage != Stage::Waiting) return;
  _stage = Stage::LootAnimation;
  MoveNextAnimation();
}

void ReceivedLootPopup::ShowAll() {
  if (!_current) return;
  // Drops only the cards not yet revealed. During a reveal or a hide the call below returns, and
  // the shorter queue takes effect at the next step.
  _towers.clear();
  MoveNextAnimation();
}

void ReceivedLootPopup::ShowTowerLootAnimation() {
  _towerOnScreen = true;
  _stage = Stage::Block;
  _revealed = std::move(_towers.front());
  _towers.pop_front();
  if (_onLootPreview) _onLootPreview();
  if (_view)
    _view->SetCard({QString::fromStdString(_revealed->Icon),
                    QString::fromStdString(_revealed->Frame),
                    QString::fromStdString(_revealed->Name), Amount(0)});
  _motion.ExpValue = _revealed->ExpStartValue;
  // At least 1, so the bar's range is never empty, even for a card whose maximum is 0.
  _motion.ExpMax = std::max(1, _revealed->ExpMaxValue);
  Reset();
  Start(Run::Reveal);
}

void ReceivedLootPopup::HideTowerLootAnimation() {
  _stage = Stage::Block;
  Start(Run::Hide);
}

void ReceivedLootPopup::ShowLootPreview() {
  _stage = Stage::LootPreview;
  Present(ReceivedLootPopupView::Final);
  if (_onLootPreview) _onLootPreview();
}

void ReceivedLootPopup::ShowFinishAnimation() {
  // Once: a second close while it fades changes nothing.
  if (!_current || _run == Run::FadeOut) return;
  _towers.clear();
  _tailMs = -1;
  _stage = Stage::Block;
  Start(Run::FadeOut);
}

}  // namespace quarn
