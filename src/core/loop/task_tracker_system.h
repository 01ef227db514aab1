#pragma once

#include <string>
#include <string_view>

#include "core/streams/stream.h"
#include "core/util/collections.h"

namespace quarn {

/// Held by every piece of start-up work; loading is over when it finishes.
inline constexpr std::string_view GameLoadedTask = "GameLoaded";

/// Named tasks that finish when everyone who started them has finished.
class TaskTrackerSystem {
 public:
  TaskTrackerSystem() = default;
  /// With one task started already, which nobody can have listened to.
  explicit TaskTrackerSystem(std::string_view heldTask) { StartTask(heldTask); }

  /// Only a name's very first start is published.
  const StreamBase<std::string_view>& TaskStarted() const { return _taskStarted; }

  /// Published whenever a name's count returns to zero, which can happen more than once.
  const StreamBase<std::string_view>& TaskFinished() const { return _taskFinished; }

  void StartTask(std::string_view taskName);
  void FinishTask(std::string_view taskName);
  bool CheckTaskInProcess(std::string_view taskName) const;

 private:
  StreamBase<std::string_view> _taskStarted;
  StreamBase<std::string_view> _taskFinished;
  OrderedMap<std::string, int> _taskCounter;
};

}  // namespace quarn
