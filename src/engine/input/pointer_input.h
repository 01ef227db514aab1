#pragma once

#include <QObject>

#include "core/loop/input_system.h"

class QWindow;

namespace quarn {

/// Hands the window's mouse, touch and key presses to the game's input system, in window pixels,
/// and lets the scene have them as well.
class PointerInput final : public QObject {
 public:
  PointerInput(QWindow& window, InputSystem& input);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  InputSystem& _input;
};

}  // namespace quarn
