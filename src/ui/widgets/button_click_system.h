#pragma once

#include <functional>
#include <vector>

#include <QPointer>

#include "battle/state/sound_system.h"
#include "ui/widgets/button_view.h"

namespace quarn {

/// Wires each button once to its action, with the click sound before it.
class ButtonClickSystem {
 public:
  explicit ButtonClickSystem(SoundSystem& sound) : _sound(sound) {}

  /// A button wired before is refused with an error line, and keeps its first action.
  void Set(ButtonView& button, std::function<void()> action);

 private:
  SoundSystem& _sound;
  std::vector<QPointer<ButtonView>> _wired;
};

}  // namespace quarn
