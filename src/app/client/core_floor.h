#pragma once

#include <functional>

#include "app/client/client_setup.h"
#include "core/loop/scheduler.h"
#include "core/loop/task_tracker_system.h"
#include "core/loop/thread_system.h"
#include "core/random/guid.h"
#include "core/random/random_service.h"

namespace quarn {

struct CoreFloor {
  const ClientSetup& Setup;

  GuidSource Guids = Setup.Seed ? GuidSource(*Setup.Seed) : GuidSource();
  RandomService Random{NewSeed()};
  UpdateSystem Updates{Setup.UpdateOrder};
  Scheduler Timers{Setup.Clock};
  ThreadSystem MainThread;
  // Loading is held from here to the end of the start, so it can't be over before its listeners
  // are.
  TaskTrackerSystem Tasks{GameLoadedTask};

  /// For another generator; it follows from the setup's seed.
  int NewSeed() { return static_cast<int>(std::hash<Guid>{}(Guids.New())); }
};

}  // namespace quarn
