#include "core/loop/task_tracker_system.h"

#include "core/log/log.h"

namespace quarn {

void TaskTrackerSystem::StartTask(std::string_view taskName) {
  if (int* count = Find(_taskCounter, taskName)) {
    ++*count;
    return;
  }
  _taskCounter.emplace(taskName, 1);
  Log::Info("[TaskTrackerSystem] Task {} stated", taskName);
  _taskStarted.OnNext(taskName);
}

void TaskTrackerSystem::FinishTask(std::string_view taskName) {
  int* count = Find(_taskCounter, taskName);
  if (!count) {
    Log::Error("[TaskTrackerSystem] Unable to finish task {}. Task not started.", taskName);
  } else if (*count == 0) {
    Log::Error("[TaskTrackerSystem] Unable to finish task {}. Task already finished.", taskName);
  } else if (--*count == 0) {
    Log::Info("[TaskTrackerSystem] Task {} finished", taskName);
    _taskFinished.OnNext(taskName);
  }
}

bool TaskTrackerSystem::CheckTaskInProcess(std::string_view taskName) const {
  return TryGet(_taskCounter, taskName) > 0;
}

}  // namespace quarn
