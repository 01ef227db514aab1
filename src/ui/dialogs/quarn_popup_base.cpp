/*
 * Takes a dialog with fixed content from hidden to open and back; `OnHidden` comes from the
 * closing motion's end, so a `ShowPopup` that cuts the closing short also drops that call.
 */
#include "ui/dialogs/quarn_popup_base.h"

#include "engine/window/game_window.h"

namespace quarn {

QuarnPopupBase::QuarnPopupBase(QQuickItem* parent) : PopupMotion(parent) {
  setVisible(false);
}

void QuarnPopupBase::ShowPopup() {
  setVisible(true);
  Open(0.5, OpeningScaleMs);
  OnShow();
  RefreshLayout();
}

void QuarnPopupBase::HidePopup(bool blockCallback) {
  Close([this, blockCallback] {
    setVisible(false);
    // Closing disabled the item; it is enabled again before `OnHidden`, so the hook finds the
    // dialog fully reset.
    SetClosing(false);
    if (!blockCallback) OnHidden();
  });
}

void QuarnPopupBase::SubscribeCloseButtons(const std::vector<ButtonView*>& buttons) {
  for (ButtonView* button : buttons) {
    if (!button) continue;
    button->SetOnClick([guarded = QPointer(this)] {
      if (guarded) guarded->HidePopup(false);
    });
  }
}

std::vector<ButtonView*> QuarnPopupBase::ButtonsNamed(const QString& name) {
  std::vector<ButtonView*> buttons;
  WalkItems(*this, [&](QQuickItem& item) {
    if (item.objectName() == name) {
      if (auto* button = qobject_cast<ButtonView*>(&item)) buttons.push_back(button);
    }
  });
  return buttons;
}

}  // namespace quarn
