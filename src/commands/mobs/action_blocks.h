#pragma once

#include <algorithm>

#include "data/mobs/mob_model.h"

// A source that has just acted on a mob, such as spikes, has to spare it for a while.

namespace quarn {

/// Of two blocks by one source, the later end holds.
inline void BlockAction(MobModel& mob, const Guid& source, int duration, int battleTime) {
  const int until = SaturatingAdd(battleTime, duration);
  mob.ActionBlockTimes[source] = std::max(until, TryGet(mob.ActionBlockTimes, source, IntMin));
}

inline bool IsActionAvailable(const MobModel& mob, const Guid& source, int battleTime) {
  const int* until = Find(mob.ActionBlockTimes, source);
  return !until || *until < battleTime;
}

}  // namespace quarn
