#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace quarn {

/// The one way from another thread into the game.
class ThreadSystem {
 public:
  using Action = std::function<void()>;

  /// For any thread; returns at once.
  void RunOnMainThread(Action action);

  /// Once a frame: runs the queued actions, and those queued meanwhile. One that throws leaves the
  /// rest for the next frame.
  void Update();

 private:
  Action TakeNext();

  std::mutex _mutex;
  std::deque<Action> _queue;
};

}  // namespace quarn
