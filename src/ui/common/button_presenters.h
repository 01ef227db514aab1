#pragma once

#include <functional>
#include <vector>

#include <QPointer>

#include "engine/window/game_window.h"
#include "ui/widgets/button_click_system.h"

namespace quarn {

/// Every button of kind `Button` below `root`, hidden ones too, in scene order.
template <class Button>
std::vector<Button*> FindViews(QQuickItem& root) {
  std::vector<Button*> found;
  if (auto* self = qobject_cast<Button*>(&root)) found.push_back(self);
  WalkItems(root, [&](QQuickItem& item) {
    if (auto* view = qobject_cast<Button*>(&item)) found.push_back(view);
  });
  return found;
}

/// Buttons of one kind, wired to one action that is told which was pressed, and enabled or
/// disabled together. Wiring again takes in buttons added since; none is wired twice.
template <class Button>
class InteractableButtons {
 public:
  /// Wires every button of the kind below `root`, with the click sound first.
  void Wire(QQuickItem& root, ButtonClickSystem& clicks, std::function<void(Button&)> onClick) {
    for (Button* button : FindViews<Button>(root)) {
      if (Holds(*button)) continue;
      _buttons.emplace_back(button);
      QPointer<Button> guarded(button);
      clicks.Set(*button, [guarded, onClick] {
        if (guarded) onClick(*guarded);
      });
    }
  }

  void SetInteractable(bool interactable) {
    for (const QPointer<Button>& button : _buttons) {
      if (button) button->SetInteractable(interactable);
    }
  }

  std::size_t Count() const { return _buttons.size(); }

 private:
  bool Holds(const Button& button) const {
    for (const QPointer<Button>& held : _buttons) {
      if (held == &button) return true;
    }
    return false;
  }

  std::vector<QPointer<Button>> _buttons;
};

/// Wires every button of kind `Button` below `root` to one action, with the click sound first.
template <class Button>
void WireButtons(QQuickItem& root, ButtonClickSystem& clicks,
                 const std::function<void()>& onClick) {
  for (Button* button : FindViews<Button>(root)) clicks.Set(*button, onClick);
}

}  // namespace quarn
