#pragma once

#include <memory>
#include <string_view>

#include "commands/mobs/spawned_mob_rpc_service.h"
#include "commands/towers/tower_characteristics.h"
#include "data/economy/wallet_provider.h"

// A tower on a board is predicted (`IsSynced` false: placed or moved by this device, waiting for
// the room) or confirmed. A predicted tower neither fires nor blocks its tile.

namespace quarn {

/// Where a tower may go, and whether its price can be paid.
class SpawnTowerRpcService {
 public:
  SpawnTowerRpcService(const Repository<TowerEntity>& towers, const WalletProvider& wallets,
                       const BattleSettingsEntity& settings)
      : _towers(towers), _wallets(wallets), _currencyId(settings.BaseBattleCurrency.Id) {}

  /// The tile plays no part. With `synced`, the cell may hold a predicted tower: this confirms it.
  bool CanSpawnTower(const BattleContext& board, std::string_view towerId, int x, int y,
                     bool synced) const;

  /// Whether the player holds the price of the next tower.
  bool CanPay(const BattleContext& board) const;

  /// A place for towers, off the map's path, with no confirmed tower on it. False off the grid.
  static bool IsTileAvailable(const BattleContext& board, int x, int y);

  static bool HasConfirmedTower(const BattleContext& board, int x, int y);

 private:
  const Repository<TowerEntity>& _towers;
  const WalletProvider& _wallets;
  std::string _currencyId;
};

/// Puts towers on boards and takes them off.
class SpawnTowerRpcSystem {
 public:
  SpawnTowerRpcSystem(const Repository<TowerEntity>& towers, const TowerBuffRpcSystem& buffs,
                      const TowerCharacteristicsRpcService& characteristics)
      : _towers(towers), _buffs(buffs), _characteristics(characteristics) {}

  /// With `synced`, a predicted tower on the cell is confirmed as it is, whatever the id and Guid
  /// asked for, and moved to the end as if added now; otherwise a new tower is added. Null, and
  /// logged, for an unknown id.
  std::shared_ptr<SpawnedTowerModel> SpawnTower(BattleContext& board, int battleTime,
                                                const Guid& guid, std::string_view towerId, int x,
                                                int y, bool synced, int stacks) const;

  /// What a tower brings to the board it enters: its buffs, and a chameleon's turning time.
  void ApplySpawnedTower(BattleContext& board, const SpawnedTowerModel& tower) const;

  /// Takes a tower off with its buffs; the tower itself is kept for those that still show it.
  /// Null when the board has no such tower.
  static std::shared_ptr<SpawnedTowerModel> RemoveTower(BattleContext& board, Guid guid);

 private:
  const Repository<TowerEntity>& _towers;
  const TowerBuffRpcSystem& _buffs;
  const TowerCharacteristicsRpcService& _characteristics;
};

/// Rolls and sizes critical hits.
class CritService {
 public:
  explicit CritService(const TowerSettingsEntity& settings) : _settings(settings) {}

  /// One draw from the attacking board's random source. `additionalCrit` is the tower's own chance.
  bool IsCrit(RandomService& random, float additionalCrit) const {
    return random.NextFloat() < _settings.CritChance + additionalCrit;
  }

  /// Rounded half up, unlike every other battle number.
  static int ApplyCrit(const BattleContext& board, int damage);

 private:
  const TowerSettingsEntity& _settings;
};

/// Stacking two towers that heal heals the opponent's mobs: the price of their strength.
class StackTowersHealingRpcSystem {
 public:
  StackTowersHealingRpcSystem(const TowerCharacteristicsRpcService& characteristics,
                              const MatchContextProvider& match, const SpawnedMobRpcService& mobs)
      : _characteristics(characteristics), _match(match), _mobs(mobs) {}

  /// `tower` was dragged onto `destination` on `playerId`'s board.
  void ApplyStackEffects(const Guid& playerId, const SpawnedTowerModel& tower,
                         const SpawnedTowerModel& destination, int battleTime) const;

 private:
  const TowerCharacteristicsRpcService& _characteristics;
  const MatchContextProvider& _match;
  const SpawnedMobRpcService& _mobs;
};

}  // namespace quarn
