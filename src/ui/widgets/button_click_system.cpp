#include "ui/widgets/button_click_system.h"

#include <algorithm>

#include "core/constants/sound_map.h"
#include "core/log/log.h"

namespace quarn {

void ButtonClickSystem::Set(ButtonView& button, std::function<void()> action) {
  // Buttons that are gone leave the list, so that a new one at the same address is new.
  std::erase_if(_wired, [](const QPointer<ButtonView>& wired) { return wired.isNull(); });
  if (std::ranges::any_of(_wired, [&](const auto& wired) { return wired.data() == &button; })) {
    Log::Error("Action OnClick already subscribed");
    return;
  }
  _wired.emplace_back(&button);
  button.SetOnClick([this, action = std::move(action)] {
    _sound.Play(SoundMap::Click);
    if (action) action();
  });
}

}  // namespace quarn
