#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/entities/presentation_settings.h"

namespace quarn {

/// Where a layer of a dialog is drawn: the content area above, or the actions area below.
enum class PopupLayerType { Content = 0, Action = 1 };

/// Listeners that are only ever added: drawing a dialog again adds more, and the ones whose views
/// are gone do nothing.
using PopupListeners = std::vector<std::function<void()>>;

/// One layer of a data-driven dialog. Its class name chooses its template in the game's settings.
struct PopupLayer {
  virtual ~PopupLayer() = default;
  virtual PopupLayerType Type() const = 0;
  /// The name the settings' table of layer templates knows it by.
  virtual std::string_view ClassName() const = 0;
};

/// A line of text; its colour shows at the next change of its text.
class TextPopupLayer : public PopupLayer {
 public:
  explicit TextPopupLayer(std::string text) : _text(std::move(text)) {}

  PopupLayerType Type() const override { return PopupLayerType::Content; }
  std::string_view ClassName() const override { return "TextPopupLayer"; }

  const std::string& Text() const { return _text; }
  const std::string& ColorHex() const { return _colorHex; }
  bool OverrideColor() const { return _overrideColor; }

  /// Tells the listeners when the text differs from the one held.
  void SetText(std::string text);
  /// Held for the next redraw; tells nobody.
  void SetColor(std::string colorHex) {
    _colorHex = std::move(colorHex);
    _overrideColor = true;
  }
  void SubscribeTextChanged(std::function<void()> listener) {
    _onTextChanged.push_back(std::move(listener));
  }

 private:
  std::string _text;
  std::string _colorHex;
  bool _overrideColor = false;
  PopupListeners _onTextChanged;
};

/// A line of text drawn in a frame.
class FramedTextPopupLayer : public TextPopupLayer {
 public:
  using TextPopupLayer::TextPopupLayer;
  std::string_view ClassName() const override { return "FramedTextPopupLayer"; }
};

/// A row of stars; a click reports the star's zero-based index.
struct StarsPopupLayer : PopupLayer {
  explicit StarsPopupLayer(std::function<void(int)> onStarClicked)
      : OnStarClicked(std::move(onStarClicked)) {}
  PopupLayerType Type() const override { return PopupLayerType::Content; }
  std::string_view ClassName() const override { return "StarsPopupLayer"; }

  std::function<void(int)> OnStarClicked;
};

/// A text field; every change of its text is reported. It takes at most `MaxLength` UTF-16 units
/// when that is positive.
class InputFieldLayer : public PopupLayer {
 public:
  explicit InputFieldLayer(std::function<void(const std::string&)> onTextChanged, int maxLength = 0)
      : OnTextChanged(std::move(onTextChanged)), MaxLength(maxLength) {}
  PopupLayerType Type() const override { return PopupLayerType::Content; }
  std::string_view ClassName() const override { return "InputFieldLayer"; }

  /// Puts the text into the drawn field; the layer keeps no copy.
  void SetText(const std::string& text) {
    // By index: a listener may subscribe another.
    for (std::size_t i = 0; i < _onTextSet.size(); ++i) _onTextSet[i](text);
  }
  void SubscribeTextSet(std::function<void(const std::string&)> listener) {
    _onTextSet.push_back(std::move(listener));
  }

  std::function<void(const std::string&)> OnTextChanged;
  int MaxLength = 0;

 private:
  std::vector<std::function<void(const std::string&)>> _onTextSet;
};

/// One button of a buttons layer.
class PopupButton {
 public:
  PopupButton(std::string text, PopupButtonType type, std::function<void()> onClick)
      : Text(std::move(text)), Type(type), OnClick(std::move(onClick)) {}

  bool IsInteractable() const { return _isInteractable; }
  /// Tells the listeners when the value differs from the one held.
  void SetInteractable(bool isInteractable);
  void SubscribeInteractableChanged(std::function<void()> listener) {
    _onInteractableChanged.push_back(std::move(listener));
  }

  std::string Text;
  PopupButtonType Type;
  std::function<void()> OnClick;  // runs first on a click; may be empty
  bool AutoClose = true;          // then the dialog closes
  bool CancelStack = false;       // then the dialog closes with all it interrupted; wins

 private:
  bool _isInteractable = true;
  PopupListeners _onInteractableChanged;
};

/// The row of buttons at the bottom of a dialog.
struct ButtonsPopupLayer : PopupLayer {
  PopupLayerType Type() const override { return PopupLayerType::Action; }
  std::string_view ClassName() const override { return "ButtonsPopupLayer"; }

  ButtonsPopupLayer& Add(std::shared_ptr<PopupButton> button) {
    Buttons.push_back(std::move(button));
    return *this;
  }

  std::vector<std::shared_ptr<PopupButton>> Buttons;
};

/// A dialog described as data: a title, whether the player may close it, and its layers in the
/// order they are drawn. It holds final, localized text.
struct PopupConfig {
  PopupConfig& Add(std::shared_ptr<PopupLayer> layer) {
    Layers.push_back(std::move(layer));
    return *this;
  }

  std::optional<std::string> Title;  // none: an untitled dialog
  bool NoCustomClose = false;        // only its own buttons or code close it
  std::vector<std::shared_ptr<PopupLayer>> Layers;
};

using PopupConfigPtr = std::shared_ptr<PopupConfig>;

}  // namespace quarn
