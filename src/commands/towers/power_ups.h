#pragma once

#include <string>
#include <string_view>

#include "commands/economy/wallet_rpc_system.h"

// A power-up raises one kind of tower on one board for the rest of the battle: every tower of that
// id gains from it, those placed later too. `TowerUpgradesPrice[i]` is the price of going from
// level i to i + 1, so the last level is the table's length.

namespace quarn {

/// What a power-up would take.
struct PowerUpOffer {
  bool IsPossible = false;
  int AmountNeeded = 0;  // the price less what the player holds; below 0 when they hold more
  int Price = 0;         // 0 at the last level
};

/// The best kind to power up, and what that takes.
struct BestPowerUp {
  std::string TowerId;  // empty when no kind can be powered up
  PowerUpOffer Offer;   // of the last kind tried
};

/// Whether a kind of tower can be powered up, and at what price.
class PowerUpTowerRpcService {
 public:
  PowerUpTowerRpcService(const MatchContextProvider& match, const WalletProvider& wallets,
                         const BattleSettingsEntity& settings)
      : _match(match), _wallets(wallets), _settings(settings) {}

  /// Impossible, with zeros, for a player without a board. With `checkMoney`, the player must hold
  /// the price as well.
  PowerUpOffer CanPowerUp(std::string_view towerId, const Guid& playerId, bool checkMoney) const;

  /// Tries the kinds of the board from the most numerous down; equal counts in the order in which
  /// they first appear.
  BestPowerUp CanPowerUpBestPossibleTower(const BattleContext& board, bool checkMoney) const;

  /// Whether `CanPowerUpBestPossibleTower`, holding the player to the price, finds a kind.
  bool CanPowerUpAnyTower(const BattleContext& board) const;

 private:
  /// With the board looked up and its balance in the battle's currency.
  PowerUpOffer CanPowerUp(std::string_view towerId, const BattleContext& board, int balance,
                          bool checkMoney) const;
  int GetUpgradePrice(int level) const;

  const MatchContextProvider& _match;
  const WalletProvider& _wallets;
  const BattleSettingsEntity& _settings;
};

/// Pays for power-ups and raises their levels.
class PowerUpTowerRpcSystem {
 public:
  PowerUpTowerRpcSystem(const PowerUpTowerRpcService& rules, const MatchContextProvider& match,
                        const WalletRpcSystem& wallet, const BattleSettingsEntity& settings)
      : _rules(rules), _match(match), _wallet(wallet), _settings(settings) {}

  /// Nothing, when it isn't allowed or can't be paid.
  void PowerUpTower(std::string_view towerId, const Guid& playerId) const;

 private:
  const PowerUpTowerRpcService& _rules;
  const MatchContextProvider& _match;
  const WalletRpcSystem& _wallet;
  const BattleSettingsEntity& _settings;
};

}  // namespace quarn
