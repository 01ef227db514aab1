#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/device/clock.h"
#include "core/streams/subscription.h"
#include "core/util/pinned.h"

namespace quarn {

/// Delays and timers on the game's own clock, fired from the frame loop in the order they fall due.
/// Disposing of the returned subscription cancels one.
class Scheduler : Pinned {
 public:
  using Action = std::function<void()>;

  explicit Scheduler(const IClock& clock) : _clock(clock) {}

  Subscription NextFrame(Action action) { return After(0, std::move(action)); }
  Subscription After(std::int64_t delayMs, Action action);

  /// Periods missed in a stall are skipped, not made up for.
  Subscription Every(std::int64_t periodMs, Action action);

  /// Once a frame. What an action schedules fires in a later frame at the earliest.
  void Update();

 private:
  struct Timer {
    std::int64_t DueMs = 0;
    std::int64_t PeriodMs = 0;  // 0: fires once
    Action Fire;
    bool IsActive = true;
  };

  Subscription Start(Timer timer);

  const IClock& _clock;
  std::vector<std::shared_ptr<Timer>> _timers;
};

}  // namespace quarn
