#pragma once

#include <functional>
#include <string>

#include "ui/dialogs/popup_factory.h"

namespace quarn {

/// What a shop dialog says and offers; each answer closes it, then runs its action.
struct ShopQuestion {
  std::string Title;
  std::string Body;  // the game's rich text
  std::string ConfirmText;
  std::string CancelText;
  std::function<void()> OnConfirm;
  std::function<void()> OnCancel;
};

/// The question as a dialog of the shared look: the player answers it by its buttons only.
PopupConfigPtr ShopQuestionPopup(ShopQuestion question);

}  // namespace quarn
