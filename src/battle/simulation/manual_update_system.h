#pragma once

#include "battle/simulation/manual_time_provider.h"
#include "core/loop/update_system.h"

namespace quarn {

/// Drives the frame loop by hand. The loop must run its lists oldest first, as the simulator's
/// does.
class ManualUpdateSystem {
 public:
  ManualUpdateSystem(UpdateSystem& loop, ManualTimeProvider& time) : _loop(loop), _time(time) {}

  /// The clock moves `deltaMs` on; then every per-frame handler runs once, then every fixed-step
  /// one.
  void Increment(int deltaMs) {
    _time.Increment(deltaMs);
    _loop.RunFrame();
    _loop.RunFixedStep();
  }

 private:
  UpdateSystem& _loop;
  ManualTimeProvider& _time;
};

}  // namespace quarn
