/*
 * Holds the state that the dialog templates' QML binds to: a setter stores the value, then emits
 * the signal that makes the bindings read it again. Stars are found by walking the item tree, so a
 * star's index is its place in that walk.
 */
#include "ui/dialogs/popup_layer_views.h"

#include <stdexcept>

#include "core/log/log.h"
#include "core/text/colors.h"
#include "engine/window/game_window.h"

namespace quarn {

void TextPopupLayerView::SetText(const QString& text) {
  if (text == _text) return;
  _text = text;
  emit textChanged();
}

// Read into locals first, so a colour that fails to parse leaves `hasColor` false and the old
// colour is dropped as well.
void TextPopupLayerView::SetColor(const std::string& colorHex) {
  bool hasColor = false;
  QColor color;
  if (!colorHex.empty()) {
    try {
      const quarn::Color read = HexToColor(colorHex);
      color = QColor::fromRgbF(read.R, read.G, read.B, read.A);
      hasColor = true;
    } catch (const std::exception&) {
      Log::Error("Unable to read the colour '{}'", colorHex);
    }
  }
  _hasColor = hasColor;
  _color = color;
  emit colorChanged();
}

void StarButtonView::SwitchIcon(bool filled) {
  if (filled == _filled) return;
  _filled = filled;
  emit filledChanged();
}

std::vector<StarButtonView*> StarsPopupLayerView::Stars() {
  std::vector<StarButtonView*> stars;
  WalkItems(*this, [&](QQuickItem& item) {
    if (auto* star = qobject_cast<StarButtonView*>(&item)) stars.push_back(star);
  });
  return stars;
}

void StarsPopupLayerView::componentComplete() {
  QQuickItem::componentComplete();
  const std::vector<StarButtonView*> stars = Stars();
  for (std::size_t i = 0; i < stars.size(); ++i) {
    stars[i]->SwitchIcon(false);
    stars[i]->SetOnClick([this, index = static_cast<int>(i)] { OnClick(index); });
  }
}

void StarsPopupLayerView::OnClick(int index) {
  const std::vector<StarButtonView*> stars = Stars();
  // A click on index 2 of five fills 0, 1 and 2 and empties 3 and 4.
  for (std::size_t i = 0; i < stars.size(); ++i) stars[i]->SwitchIcon(static_cast<int>(i) <= index);
  if (_onClick) _onClick(index);
}

QQuickItem& ButtonsPopupLayerView::Container() {
  QQuickItem* row = FindItem(*this, "row");
  return row ? *row : *this;
}

void PopupButtonView::SetText(const QString& text) {
  if (text == _text) return;
  _text = text;
  emit textChanged();
}

void PopupButtonView::SetBackground(const QString& address) {
  // Before the early return, so that a hidden button shows even when its address is unchanged.
  setVisible(true);
  if (address == _background) return;
  _background = address;
  emit backgroundChanged();
}

void InputFieldView::SetText(const QString& text) {
  // Ends the loop when a listener or the QML field writes back the text just stored.
  if (text == _text) return;
  _text = text;
  emit textChanged();
  for (std::size_t i = 0; i < _onChange.size(); ++i) _onChange[i](_text);
}

}  // namespace quarn
