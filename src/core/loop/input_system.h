#pragma once

#include <functional>
#include <map>
#include <vector>

namespace quarn {

/// A point of the window, in its pixels.
struct ScreenPosition {
  float X = 0;
  float Y = 0;

  bool operator==(const ScreenPosition&) const = default;
};

/// Hears every press and release of the pointer, wherever it is.
class IOnTapHandler {
 public:
  virtual ~IOnTapHandler() = default;

  virtual void OnMouseDown(ScreenPosition screenPosition) = 0;
  virtual void OnMouseUp(ScreenPosition screenPosition) = 0;
};

/// Collects the window's pointer and key events, and delivers them from the frame loop.
class InputSystem {
 public:
  using Action = std::function<void()>;

  void AddTapHandler(IOnTapHandler& handler) { _onTapHandlers.push_back(&handler); }
  void AddKeyDownAction(int keyCode, Action onKeyDown);

  void PressPointer(ScreenPosition position) { AddTap(&IOnTapHandler::OnMouseDown, position); }
  void ReleasePointer(ScreenPosition position) { AddTap(&IOnTapHandler::OnMouseUp, position); }
  void MovePointer(ScreenPosition position) { _pointerPosition = position; }
  void PressKey(int keyCode) { _pressedKeys.push_back(keyCode); }

  ScreenPosition PointerPosition() const { return _pointerPosition; }

  /// Once a frame: the taps in the order and at the places they happened, then the keys.
  void Update();

 private:
  using TapEvent = void (IOnTapHandler::*)(ScreenPosition);

  struct Tap {
    TapEvent Event;
    ScreenPosition Position;
  };

  void AddTap(TapEvent event, ScreenPosition position);

  std::vector<IOnTapHandler*> _onTapHandlers;
  std::map<int, std::vector<Action>> _keyActions;
  std::vector<Tap> _taps;
  std::vector<int> _pressedKeys;
  ScreenPosition _pointerPosition;
};

}  // namespace quarn
