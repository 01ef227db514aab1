#include "core/util/thread_priority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace quarn {

void GiveWayToOtherThreads() {
  // On Linux a thread's nice value is its own, set through its thread id.
  constexpr int Nice = 10;
  (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), Nice);
}

}  // namespace quarn
