#include "app/window/frame_pulse.h"

#include <algorithm>

namespace quarn {
namespace {

constexpr int FrameMs = 16;
// A frame that comes very late (the machine slept, a window manager held us) counts as this much,
// so that the game resumes rather than racing to catch up.
constexpr qint64 LongestFrameMs = 250;

}  // namespace

FramePulse::FramePulse(GameWindow& window, std::function<bool()> shouldStop,
                       std::function<void()> onStop)
    : _window(window), _shouldStop(std::move(shouldStop)), _onStop(std::move(onStop)) {
  _timer.setTimerType(Qt::PreciseTimer);
  _timer.setInterval(FrameMs);
  QObject::connect(&_timer, &QTimer::timeout, this, [this] { Beat(); });
  _sinceLast.start();
  _timer.start();
  // The first frame at once, not a beat later: the start is what the player waits for.
  QMetaObject::invokeMethod(
      this, [this] { Beat(); }, Qt::QueuedConnection);
}

void FramePulse::Beat() {
  if (_stopped) return;
  if (_shouldStop && _shouldStop()) {
    _stopped = true;
    _timer.stop();
    if (_onStop) _onStop();
    return;
  }
  const qint64 elapsed = std::min(_sinceLast.restart(), LongestFrameMs);
  _window.Step(static_cast<int>(elapsed));
}

}  // namespace quarn
