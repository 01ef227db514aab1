#pragma once

#include <array>

#include "battle/combat/effects/poison.h"
#include "battle/combat/targeting/tower_target_service.h"
#include "data/economy/wallet_provider.h"

namespace quarn {

/// What the attack strategies stand on.
struct AttackRules {
  const MatchContextProvider& Match;
  const ITimeProvider& Time;
  const TowerCharacteristicsService& Characteristics;
  const TowerTargetService& Targets;
  const ScheduledDamageFactory& Damages;
  const ScheduleAttackSystem& Attacks;
  const PoisonMobSystem& Poisons;
  const WalletProvider& Wallets;
  InvokeCommandSystem& Invoker;
  RandomService& Random;  // the device's own, for where mines and spikes go
  GuidSource& Guids;
  const ItemEntity& BattleCurrency;
};

/// Fires a tower once, for the attack time given; `isEnemy` when it stands on the opponent's board.
using AttackStrategy = void (*)(const AttackRules& rules, SpawnedTowerModel& tower, bool isEnemy,
                                int attackTime);

/// The strategy of each attack type, by `TowerAttackType`; null for None.
using AttackStrategies = std::array<AttackStrategy, 15>;
AttackStrategies MakeAttackStrategies();

}  // namespace quarn
