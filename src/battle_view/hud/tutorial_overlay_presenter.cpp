/*
 * Brings the hand and the message line in step with the overlay whenever it changes or a new HUD
 * stands. Draw sets the message first, then picks the stack hint, the pointing hand or no hand.
 * What was drawn last is kept in _pointer and _stackHelp, so that an unchanged pointer isn't
 * started again.
 */
#include "battle_view/hud/tutorial_overlay_presenter.h"

#include <utility>

#include "battle_view/hud/hud_views.h"
#include "ui/tutorial/finger_pointer_view.h"

namespace quarn {

void TutorialOverlayPresenter::Start() {
  _changed = _overlay.Changed().Subscribe([this](TutorialOverlay*) { Draw(); });
  _made = _hud.Made.Subscribe([this](QQuickItem*) {
    // The new HUD's hand hasn't been told anything yet; with the old step kept, Draw would take it
    // as already shown.
    _pointer = BattleTutorialStep::None;
    _stackHelp = false;
    Draw();
  });
}

void TutorialOverlayPresenter::Draw() {
  ShowMessage(_overlay.MessageKey());
  // The stack hint is asked again after each stack: each ask draws it anew.
  if (_overlay.IsStackHelpShown()) {
    _stackHelp = true;
    ShowTowerStackHelp();
    return;
  }
  const bool stackHelpGone = std::exchange(_stackHelp, false);
  // After the hint, even None against None must go on, or the hand would keep dragging.
  if (_overlay.Pointer() == _pointer && !stackHelpGone) return;
  if (_overlay.Pointer() == BattleTutorialStep::None) {
    HidePointer();
  } else {
    ShowPointer(_overlay.Pointer());
  }
}

void TutorialOverlayPresenter::ShowTowerStackHelp() {
  const BattleContext* own = _match.GetOwnContext();
  auto* hand = _hud.First<FingerPointerView>();
  if (!own || !hand || !hand->parentItem()) return;
  const SpawnedTowerModel* target = nullptr;
  for (const auto& tower : own->SpawnedTowers) {
    if (tower && tower->Stacks == 1) {
      target = tower.get();
      break;
    }
  }
  if (!target) return;
  const SpawnedTowerModel* partner = nullptr;
  for (const SpawnedTowerModel* other : _stacks.GetAvailableStackTowers(own->PlayerId, *target)) {
    if (other && other != target) {
      partner = other;
      break;
    }
  }
  if (!partner) return;
  QQuickItem& layer = *hand->parentItem();
  const auto at = [&](const SpawnedTowerModel& tower) {
    // Both ends are mapped into the hand's parent, the space the hand itself is placed in.
    return layer.mapFromScene(_positions.GetMapPositionInWindow(tower.X, tower.Y, false, own));
  };
  _pointer = BattleTutorialStep::None;
  hand->ShowDragAnimation(at(*target), at(*partner));
}

void TutorialOverlayPresenter::ShowMessage(const std::string& messageKey) {
  // No key, no line: the line stays empty outside the tutorial.
  const QString text =
      messageKey.empty() ? QString() : QString::fromStdString(_texts.Get(messageKey));
  _hud.ForEach<TutorialMessageView>([&](TutorialMessageView& view) { view.UpdateMessage(text); });
}

void TutorialOverlayPresenter::ShowPointer(BattleTutorialStep step) {
  auto* hand = _hud.First<FingerPointerView>();
  if (!hand || !hand->parentItem()) return;
  FingerPointerTargetView* target = nullptr;
  _hud.ForEach<FingerPointerTargetView>([&](FingerPointerTargetView& view) {
    if (!target && view.Step() == step) target = &view;
  });
  if (!target) return;
  // Recorded only once hand and target are found, so a failed attempt is repeated at the next
  // change.
  _pointer = step;
  PointAt(*hand, *target);
}

void TutorialOverlayPresenter::HidePointer() {
  _pointer = BattleTutorialStep::None;
  if (auto* hand = _hud.First<FingerPointerView>()) hand->Hide();
}

}  // namespace quarn
