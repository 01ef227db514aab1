#pragma once

#include "commands/profile/progress_ports.h"
#include "data/economy/wallet_provider.h"
#include "data/player/game_context.h"

namespace quarn {

/// The one place where the local player's cards grow.
class ExpTowerRpcSystem {
 public:
  ExpTowerRpcSystem(const TowerSettingsEntity& settings, OnlineContext& player,
                    const WalletProvider& wallets, IAnalyticsRpcSystem& analytics)
      : _settings(settings), _player(player), _wallets(wallets), _analytics(analytics) {}

  /// Adds copies of a card; the first ones bring it into the collection.
  void AddTower(const TowerLootModel& loot) const;

  /// Adds no more than the card can still use, and returns how much that was.
  int AddTowerExp(TowerModel& card, int exp) const;

  /// False, and nothing changed, unless `CanLevelUp`. It spends the copies; the caller pays.
  bool LevelUp(TowerModel& card) const;

  /// Sums up the bonuses of every level that the player's cards have gained.
  void UpdateCritPower() const;

 private:
  const TowerSettingsEntity& _settings;
  OnlineContext& _player;
  const WalletProvider& _wallets;
  IAnalyticsRpcSystem& _analytics;
};

}  // namespace quarn
