/*
 * Fans each analytics call out to the adapters that its two masks select. The public calls wrap
 * themselves in a lambda and leave the loop and the choice to ForChosen, so the selection rule
 * lives in IsChosen alone.
 */
#include "meta/analytics/analytics_log_system.h"

#include "core/log/log.h"

namespace quarn {

bool AnalyticsLogSystem::IsChosen(AnalyticsType adapter, AnalyticsType includeOnly,
                                  AnalyticsType exclude) {
  // A set `includeOnly` settles the matter and `exclude` is not read: with AppsFlyer in both
  // masks, the AppsFlyer adapter is still chosen. With `includeOnly` None and `exclude` Amplitude,
  // Firebase and AppsFlyer are chosen.
  if (includeOnly != AnalyticsType::None) return SharesBit(includeOnly, adapter);
  return !SharesBit(exclude, adapter);
}

template <class Call>
void AnalyticsLogSystem::ForChosen(AnalyticsType includeOnly, AnalyticsType exclude,
                                   const Call& call) {
  for (IAnalyticsAdapter* adapter : _adapters) {
    if (IsChosen(adapter->Type(), includeOnly, exclude)) call(*adapter);
  }
}

void AnalyticsLogSystem::LogEvent(std::string_view name, AnalyticsType includeOnly,
                                  AnalyticsType exclude) {
  // Logged once, before the choice, so the line appears even if no adapter takes the event.
  Log::Info("[Statistics] LogEvent:{}", name);
  ForChosen(includeOnly, exclude, [&](IAnalyticsAdapter& adapter) { adapter.LogEvent(name); });
}

void AnalyticsLogSystem::LogEvent(std::string_view name, const AnalyticsParams& params,
                                  AnalyticsType includeOnly, AnalyticsType exclude) {
  std::string pairs;
  for (const auto& [key, value] : params) {
    // The comma goes before every pair but the first, giving "[a, 1],[b, 2]".
    if (!pairs.empty()) pairs += ',';
    pairs += fmt::format("[{}, {}]", key, value);
  }
  Log::Info("[Statistics] LogEvent:{} with params:{}", name, pairs);
  ForChosen(includeOnly, exclude,
            [&](IAnalyticsAdapter& adapter) { adapter.LogEvent(name, params); });
}

void AnalyticsLogSystem::LogRevenue(const PurchasedProduct& product, AnalyticsType includeOnly,
                                    AnalyticsType exclude) {
  ForChosen(includeOnly, exclude, [&](IAnalyticsAdapter& adapter) { adapter.LogRevenue(product); });
}

void AnalyticsLogSystem::SetUserProperty(std::string_view name, std::string_view value,
                                         AnalyticsType includeOnly, AnalyticsType exclude) {
  Log::Info("[Statistics] SetUserProperty:{} with params:{}", name, value);
  ForChosen(includeOnly, exclude,
            [&](IAnalyticsAdapter& adapter) { adapter.SetUserProperty(name, value); });
}

}  // namespace quarn
