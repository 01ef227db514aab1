/*
 * Builds a shop question as a popup of a text and two buttons, cancel before confirm, moving the
 * question's strings and actions into it.
 */
#include "screens/shop/shop_dialog.h"

namespace quarn {

PopupConfigPtr ShopQuestionPopup(ShopQuestion question) {
  PopupConfigPtr popup = CreatePopup(std::move(question.Title), /*noCloseOnBackground=*/true);
  popup->Add(CreateTextLayer(std::move(question.Body)));
  auto buttons = CreateButtonsLayer();
  buttons->Add(CreateAutoCloseButton(std::move(question.CancelText), PopupButtonType::Secondary,
                                     std::move(question.OnCancel)));
  buttons->Add(CreateAutoCloseButton(std::move(question.ConfirmText), PopupButtonType::Primary,
                                     std::move(question.OnConfirm)));
  // Both buttons are in by now: the move gives the layer away.
  popup->Add(std::move(buttons));
  return popup;
}

}  // namespace quarn
