#include "core/loop/thread_system.h"

#include <utility>

namespace quarn {

void ThreadSystem::RunOnMainThread(Action action) {
  if (!action) return;
  const std::scoped_lock lock(_mutex);
  _queue.push_back(std::move(action));
}

void ThreadSystem::Update() {
  while (const Action action = TakeNext()) action();
}

ThreadSystem::Action ThreadSystem::TakeNext() {
  const std::scoped_lock lock(_mutex);
  if (_queue.empty()) return nullptr;
  Action action = std::move(_queue.front());
  _queue.pop_front();
  return action;
}

}  // namespace quarn
