#include "core/loop/scheduler.h"

#include <algorithm>

namespace quarn {

Subscription Scheduler::After(std::int64_t delayMs, Action action) {
  return Start({.DueMs = _clock.UptimeMs() + delayMs, .Fire = std::move(action)});
}

Subscription Scheduler::Every(std::int64_t periodMs, Action action) {
  return Start({.DueMs = _clock.UptimeMs() + periodMs,
                .PeriodMs = std::max<std::int64_t>(periodMs, 1),
                .Fire = std::move(action)});
}

void Scheduler::Update() {
  std::erase_if(_timers, [](const auto& timer) { return !timer->IsActive; });

  const std::int64_t now = _clock.UptimeMs();
  std::vector<std::shared_ptr<Timer>> due;
  for (const auto& timer : _timers) {
    if (timer->DueMs <= now) due.push_back(timer);
  }
  std::ranges::stable_sort(due, {}, &Timer::DueMs);

  for (const auto& timer : due) {
    if (!timer->IsActive) continue;
    if (timer->PeriodMs == 0) {
      timer->IsActive = false;
    } else {
      timer->DueMs += ((now - timer->DueMs) / timer->PeriodMs + 1) * timer->PeriodMs;
    }
    timer->Fire();
  }
}

Subscription Scheduler::Start(Timer timer) {
  const std::weak_ptr weak = _timers.emplace_back(std::make_shared<Timer>(std::move(timer)));
  return Subscription([weak] {
    if (const auto alive = weak.lock()) alive->IsActive = false;
  });
}

}  // namespace quarn
