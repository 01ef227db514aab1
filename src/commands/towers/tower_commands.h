#pragma once

#include "commands/road/command.h"
#include "commands/towers/power_ups.h"
#include "commands/towers/tower_rules.h"

namespace quarn {

/// What the tower commands stand on.
struct TowerRules {
  const MatchContextProvider& Match;
  const Repository<TowerEntity>& Towers;
  const BattleSettingsEntity& Settings;
  const WalletRpcSystem& Wallet;
  const SpawnTowerRpcService& Placement;
  const SpawnTowerRpcSystem& Spawner;
  const TowerBuffRpcSystem& Buffs;
  const PowerUpTowerRpcSystem& PowerUps;
  const StackTowersHealingRpcSystem& StackHealing;
};

/// Every change to the towers on a board, but the attacks: placing, stacking, swapping, shuffling,
/// turning chameleons and powering up.
void AddTowerCommands(RpcCommandProvider& commands, const TowerRules& rules);

}  // namespace quarn
