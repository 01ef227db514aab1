#pragma once

#include "data/economy/wallet_provider.h"
#include "data/player/game_context.h"
#include "meta/analytics/analytics_log_system.h"

namespace quarn {

/// The commands' and the network's way to analytics, and the keeper of the player's user
/// properties.
class InfoAnalyticsSystem final : public IAnalyticsRpcSystem, Pinned {
 public:
  InfoAnalyticsSystem(const GameContext& game, AnalyticsLogSystem& fanOut,
                      const WalletProvider& wallets)
      : _game(game), _fanOut(fanOut), _wallets(wallets) {}

  /// Sends every user property, once the player's state is known.
  void Start() { SetByType(AnalyticsPropertyType::All); }

  /// Sets, to every back end, the properties of each group all of whose bits `type` has.
  void SetByType(AnalyticsPropertyType type) override;
  void SendEvent(std::string_view name) override;
  void LogEvent(std::string_view name, AnalyticsType includeOnly, AnalyticsType exclude) override;
  void LogEvent(std::string_view name, const AnalyticsParams& params, AnalyticsType includeOnly,
                AnalyticsType exclude) override;

 private:
  const GameContext& _game;
  AnalyticsLogSystem& _fanOut;
  const WalletProvider& _wallets;
};

/// Two decimals with grouped thousands ("1,234.50"), as the win rate is reported.
std::string FormatN2(double value);

}  // namespace quarn
