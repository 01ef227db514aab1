#pragma once

#include <span>
#include <string>
#include <string_view>

#include "commands/profile/progress_ports.h"

namespace quarn {

/// A completed store purchase, as far as analytics reads it.
struct PurchasedProduct {
  std::string ProductId;
  std::string IsoCurrencyCode;
  double LocalizedPrice = 0;  // in that currency
  std::string TransactionId;
};

/// One analytics back end, translating the game's calls to its service's.
class IAnalyticsAdapter {
 public:
  virtual ~IAnalyticsAdapter() = default;

  virtual AnalyticsType Type() const = 0;
  virtual void LogEvent(std::string_view name, const AnalyticsParams& params) = 0;
  virtual void LogEvent(std::string_view name) = 0;
  virtual void LogRevenue(const PurchasedProduct& product) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

/// Hands every analytics call to the back ends its masks choose, in the adapters' order. With
/// `includeOnly` set, exactly those that share a bit with it; otherwise all but those in `exclude`.
class AnalyticsLogSystem {
 public:
  explicit AnalyticsLogSystem(std::span<IAnalyticsAdapter* const> adapters) : _adapters(adapters) {}

  void LogEvent(std::string_view name, AnalyticsType includeOnly, AnalyticsType exclude);
  void LogEvent(std::string_view name, const AnalyticsParams& params, AnalyticsType includeOnly,
                AnalyticsType exclude);
  void LogRevenue(const PurchasedProduct& product, AnalyticsType includeOnly,
                  AnalyticsType exclude);
  void SetUserProperty(std::string_view name, std::string_view value, AnalyticsType includeOnly,
                       AnalyticsType exclude);

  static bool IsChosen(AnalyticsType adapter, AnalyticsType includeOnly, AnalyticsType exclude);

 private:
  template <class Call>
  void ForChosen(AnalyticsType includeOnly, AnalyticsType exclude, const Call& call);

  std::span<IAnalyticsAdapter* const> _adapters;
};

}  // namespace quarn
