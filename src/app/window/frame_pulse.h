#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "engine/window/game_window.h"

namespace quarn {

/// The running game's heartbeat: steps the window about 60 times a second by the time that really
/// passed. It is the one timer of the game; everything else runs on the steps it makes.
class FramePulse final : public QObject {
 public:
  /// `shouldStop` is asked before each frame; once it says yes, `onStop` runs instead, once.
  FramePulse(GameWindow& window, std::function<bool()> shouldStop, std::function<void()> onStop);

 private:
  void Beat();

  GameWindow& _window;
  std::function<bool()> _shouldStop;
  std::function<void()> _onStop;
  QTimer _timer;
  QElapsedTimer _sinceLast;
  bool _stopped = false;
};

}  // namespace quarn
