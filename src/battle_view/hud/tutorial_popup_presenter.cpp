#include "battle_view/hud/tutorial_popup_presenter.h"

#include <utility>

namespace quarn {

void TutorialPopupPresenter::Start() {
  _changed = _overlay.Changed().Subscribe([this](TutorialOverlay*) { Draw(); });
}

void TutorialPopupPresenter::Draw() {
  const std::optional<TutorialPopup>& asked = _overlay.Popup();
  if (!asked) {
    // Taken back by its button, which closes the dialog as it confirms.
    _asked = false;
    return;
  }
  if (std::exchange(_asked, true)) return;  // each change of the overlay would show it again
  _popups.ShowCommonPopup(
      asked->TitleKey, asked->DescriptionKey, asked->ButtonKey, [this] { _finish.Confirm(); },
      /*inStack=*/false,
      /*disableBackgroundClose=*/true);
}

}  // namespace quarn
