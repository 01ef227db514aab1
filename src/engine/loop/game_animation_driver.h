#pragma once

#include <cstdint>

#include <QAnimationDriver>

namespace quarn {

/// Runs every Qt animation, C++ and QML alike, on the game's clock: time passes only by `Advance`,
/// so that a test can play minutes of animation in milliseconds, and the game plays them in step
/// with its frames. Install it before any QML loads.
class GameAnimationDriver final : public QAnimationDriver {
 public:
  /// Moves the animations on by `ms`.
  void Advance(int ms);

  qint64 elapsed() const override { return _elapsedMs; }

 protected:
  // Qt measures from the driver's start: a restart after a pause must not jump ahead.
  void start() override;

 private:
  qint64 _elapsedMs = 0;
};

}  // namespace quarn
