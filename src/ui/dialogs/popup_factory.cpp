/*
 * Builds dialogs as plain data and tells listeners when a text or a button's state changes. The
 * smaller factories make layers and buttons, which callers add to a config; the message popup
 * shows the whole sequence.
 */
#include "ui/dialogs/popup_factory.h"

namespace quarn {

void TextPopupLayer::SetText(std::string text) {
  if (text == _text) return;
  // Stored before the calls, because listeners get no argument and must read the new text from the
  // layer.
  _text = std::move(text);
  // By index: a listener may draw the dialog anew, which adds listeners.
  for (std::size_t i = 0; i < _onTextChanged.size(); ++i) _onTextChanged[i]();
}

void PopupButton::SetInteractable(bool isInteractable) {
  if (isInteractable == _isInteractable) return;
  _isInteractable = isInteractable;
  // The size is read again on each pass, so a listener added by another is called in the same
  // round.
  for (std::size_t i = 0; i < _onInteractableChanged.size(); ++i) _onInteractableChanged[i]();
}

PopupConfigPtr CreatePopup(std::optional<std::string> title, bool noCloseOnBackground) {
  auto config = std::make_shared<PopupConfig>();
  config->Title = std::move(title);
  // Reaches further than the background: with it set, only the dialog's own buttons or code close
  // it.
  config->NoCustomClose = noCloseOnBackground;
  return config;
}

std::shared_ptr<TextPopupLayer> CreateTextLayer(std::string text) {
  return std::make_shared<TextPopupLayer>(std::move(text));
}

// Returned as a plain text layer; the virtual class name still selects the framed template.
std::shared_ptr<TextPopupLayer> CreateFramedTextLayer(std::string text) {
  return std::make_shared<FramedTextPopupLayer>(std::move(text));
}

std::shared_ptr<StarsPopupLayer> CreateStarsPopupLayer(std::function<void(int)> onClicked) {
  return std::make_shared<StarsPopupLayer>(std::move(onClicked));
}

// A `maxLength` of zero or less sets no limit.
std::shared_ptr<InputFieldLayer> CreateInputFieldLayer(
    std::function<void(const std::string&)> onTextChanged, int maxLength) {
  return std::make_shared<InputFieldLayer>(std::move(onTextChanged), maxLength);
}

std::shared_ptr<ButtonsPopupLayer> CreateButtonsLayer() {
  return std::make_shared<ButtonsPopupLayer>();
}

std::shared_ptr<PopupButton> CreateButton(std::string text, PopupButtonType type, bool autoClose,
                                          bool isInteractable, std::function<void()> onClick) {
  auto button = std::make_shared<PopupButton>(std::move(text), type, std::move(onClick));
  button->AutoClose = autoClose;
  // Nobody has subscribed yet, so this only sets the starting state.
  button->SetInteractable(isInteractable);
  return button;
}

std::shared_ptr<PopupButton> CreateAutoCloseButton(std::string text, PopupButtonType type,
                                                   std::function<void()> onClick) {
  return CreateButton(std::move(text), type, true, true, std::move(onClick));
}

std::shared_ptr<PopupButton> CreateClearStackButton(std::string text, PopupButtonType type,
                                                    std::function<void()> onClick) {
  // Automatic closing is off because `CancelStack` closes the dialog itself, along with those it
  // interrupted.
  auto button = CreateButton(std::move(text), type, false, true, std::move(onClick));
  button->CancelStack = true;
  return button;
}

PopupConfigPtr CreateMessagePopup(std::string title, std::string message, std::string okText,
                                  std::function<void()> onOk) {
  PopupConfigPtr popup = CreatePopup(std::move(title), false);
  auto buttons = CreateButtonsLayer();
  // The button closes the dialog after `onOk` has run; an empty `onOk` leaves just the closing.
  buttons->Add(
      CreateAutoCloseButton(std::move(okText), PopupButtonType::Positive, std::move(onOk)));
  popup->Add(CreateTextLayer(std::move(message))).Add(std::move(buttons));
  return popup;
}

}  // namespace quarn
