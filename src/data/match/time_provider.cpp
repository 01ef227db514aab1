#include "data/match/time_provider.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/match/battle_context.h"
#include "data/player/game_context.h"

namespace quarn {
namespace {

/// How long the battle was paused before `now`; time within two pauses counts once.
std::int64_t PausedBefore(const BattleContext& context, std::int64_t now) {
  if (context.PauseTimes.empty()) return 0;

  std::vector<std::pair<std::int64_t, std::int64_t>> pauses;
  for (std::size_t i = 0; i < context.PauseTimes.size(); ++i) {
    const bool isOpen = i >= context.UnpauseTimes.size();
    pauses.emplace_back(context.PauseTimes[i],
                        isOpen ? now : std::min(context.UnpauseTimes[i], now));
  }
  std::ranges::sort(pauses);

  std::int64_t total = 0;
  std::int64_t countedUpTo = pauses.front().first;
  for (const auto& [start, end] : pauses) {
    total += std::max<std::int64_t>(end - std::max(start, countedUpTo), 0);
    countedUpTo = std::max(countedUpTo, end);
  }
  return total;
}

}  // namespace

std::int64_t ITimeProvider::GetMatchTime(const BattleContext& context) const {
  return GetTime() + context.LocalCache.ClockOffsetMs;  // both far from overflowing
}

std::int64_t TimeProvider::GetTime() const {
  return _clock.UtcNowMs() + (_offset.SyncedServerTime - _offset.TimeOfSync);
}

int TimeProvider::GetBattleTime(const BattleContext& context) const {
  std::int64_t now = context.EndTime > 0 ? context.EndTime : GetMatchTime(context);
  // The clock stands still from a disconnection on, whatever pauses follow it.
  if (context.LocalCache.DisconnectTime > 0) now = std::min(now, context.LocalCache.DisconnectTime);
  return Saturate(now - PausedBefore(context, now) - context.StartTime);
}

}  // namespace quarn
