#include "core/loop/input_system.h"

#include <utility>

#include "core/util/collections.h"

namespace quarn {

void InputSystem::AddKeyDownAction(int keyCode, Action onKeyDown) {
  if (onKeyDown) _keyActions[keyCode].push_back(std::move(onKeyDown));
}

void InputSystem::Update() {
  for (const Tap& tap : std::exchange(_taps, {})) {
    for (IOnTapHandler* handler : _onTapHandlers) (handler->*tap.Event)(tap.Position);
  }
  for (const int keyCode : std::exchange(_pressedKeys, {})) {
    for (const Action& action : TryGet(_keyActions, keyCode)) action();
  }
}

void InputSystem::AddTap(TapEvent event, ScreenPosition position) {
  _pointerPosition = position;
  _taps.push_back({event, position});
}

}  // namespace quarn
