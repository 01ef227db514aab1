#include "battle_view/hud/tutorial_popup_presenter.h"

#include "ui/dialogs/popup_factory.h"

namespace quarn {

void TutorialPopupPresenter::Start() {
  _changed = _overlay.Changed().Subscribe([this](TutorialOverlay*) { Draw(); });
}

void TutorialPopupPresenter::Draw() {
  const std::optional<TutorialPopup>& asked = _overlay.Popup();
  if (!asked) {
    // Taken back (the button, or the overlay cleared): the dialog goes with it.
    if (_shown && _popups.Current() == _shown) _popups.Hide();
    _shown.reset();
    return;
  }
  if (_shown) return;  // each change of the overlay would otherwise show it again
  _shown = CreatePopup(_texts.Get(asked->TitleKey), /*noCloseOnBackground=*/true);
  auto buttons = CreateButtonsLayer();
  // Not closed by the button itself: confirming clears the overlay, and that takes the dialog.
  buttons->Add(CreateButton(_texts.Get(asked->ButtonKey), PopupButtonType::Positive,
                            /*autoClose=*/false, /*isInteractable=*/true,
                            [this] { _finish.Confirm(); }));
  _shown->Add(CreateTextLayer(_texts.Get(asked->DescriptionKey))).Add(std::move(buttons));
  _popups.Show(_shown, /*inStack=*/true);
}

}  // namespace quarn
