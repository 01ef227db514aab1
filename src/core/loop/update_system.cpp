#include "core/loop/update_system.h"

#include <algorithm>
#include <exception>

#include "core/log/log.h"

namespace quarn {
namespace {

/// Handlers recompute from the clock, so after a stall there is no point in replaying every step.
constexpr int MaxCatchUpMs = 5 * FixedStepMs;

}  // namespace

void UpdateSystem::Advance(int elapsedMs) {
  _unsteppedMs += std::clamp(elapsedMs, 0, MaxCatchUpMs);
  for (; _unsteppedMs >= FixedStepMs; _unsteppedMs -= FixedStepMs) RunFixedStep();
  RunFrame();
}

HandlerToken UpdateSystem::Add(Pass& pass, Handler handler) {
  if (!handler) return HandlerToken::None;
  return pass.Entries.emplace_back(Entry{HandlerToken{++_added}, std::move(handler)}).Token;
}

void UpdateSystem::Run(Pass& pass) {
  for (const HandlerToken token : std::exchange(pass.Removals, {})) {
    std::erase_if(pass.Entries, [&](const Entry& entry) { return entry.Token == token; });
  }

  const std::size_t count = pass.Entries.size();
  try {
    for (std::size_t i = 0; i < count; ++i) {
      pass.Entries[_order == Order::OldestFirst ? i : count - 1 - i].Call();
    }
  } catch (const std::exception& failure) {
    Log::Error("[UpdateSystem] {}", failure.what());
  }
}

}  // namespace quarn
