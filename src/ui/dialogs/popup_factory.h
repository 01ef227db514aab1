#pragma once

#include "ui/dialogs/popup_config.h"

namespace quarn {

// The one way to build dialog descriptions; callers chain them into one description and hand it
// to the popup system.

PopupConfigPtr CreatePopup(std::optional<std::string> title, bool noCloseOnBackground);
std::shared_ptr<TextPopupLayer> CreateTextLayer(std::string text);
std::shared_ptr<TextPopupLayer> CreateFramedTextLayer(std::string text);
std::shared_ptr<StarsPopupLayer> CreateStarsPopupLayer(std::function<void(int)> onClicked);
/// `maxLength` in UTF-16 units; 0 takes any length.
std::shared_ptr<InputFieldLayer> CreateInputFieldLayer(
    std::function<void(const std::string&)> onTextChanged, int maxLength = 0);
std::shared_ptr<ButtonsPopupLayer> CreateButtonsLayer();
std::shared_ptr<PopupButton> CreateButton(std::string text, PopupButtonType type, bool autoClose,
                                          bool isInteractable, std::function<void()> onClick);
/// Runs its action, then closes its dialog.
std::shared_ptr<PopupButton> CreateAutoCloseButton(std::string text, PopupButtonType type,
                                                   std::function<void()> onClick);
/// Runs its action, then closes its dialog and every dialog it interrupted.
std::shared_ptr<PopupButton> CreateClearStackButton(std::string text, PopupButtonType type,
                                                    std::function<void()> onClick);

/// A titled message with one OK button, for whatever needs no choice.
PopupConfigPtr CreateMessagePopup(std::string title, std::string message, std::string okText,
                                  std::function<void()> onOk = {});

}  // namespace quarn
