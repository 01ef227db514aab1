#include "battle_view/hud/tutorial_overlay_presenter.h"

#include "battle_view/hud/finger_pointer_view.h"
#include "battle_view/hud/hud_views.h"

namespace quarn {

void TutorialOverlayPresenter::Start() {
  _changed = _overlay.Changed().Subscribe([this](TutorialOverlay*) { Draw(); });
  _made = _hud.Made.Subscribe([this](QQuickItem*) {
    _pointer = BattleTutorialStep::None;
    Draw();
  });
}

void TutorialOverlayPresenter::Draw() {
  ShowMessage(_overlay.MessageKey());
  if (_overlay.Pointer() == _pointer) return;
  if (_overlay.Pointer() == BattleTutorialStep::None) {
    HidePointer();
  } else {
    ShowPointer(_overlay.Pointer());
  }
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
  _pointer = step;
  const QPointF centre =
      target->mapToItem(hand->parentItem(), QPointF(target->width() / 2, target->height() / 2));
  hand->Show(centre, target->PointerRotation());
}

void TutorialOverlayPresenter::HidePointer() {
  _pointer = BattleTutorialStep::None;
  if (auto* hand = _hud.First<FingerPointerView>()) hand->Hide();
}

}  // namespace quarn
