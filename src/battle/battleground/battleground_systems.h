#pragma once

#include "battle/battleground/battleground_attacks.h"
#include "commands/mobs/spawned_mob_rpc_service.h"
#include "commands/road/invoke_command_system.h"

namespace quarn {

/// What mines and spikes act through.
struct BattlegroundPorts {
  const MatchContextProvider& Match;
  const SpawnedMobRpcService& Mobs;
  const MobMovementRpcService& Movement;
  const ITimeProvider& Time;
  InvokeCommandSystem& Invoker;
  const IBattlegroundAttacks& Attacks;
};

/// Sets off the mines of the boards that this device simulates: its own, and an offline or bot
/// opponent's. A mine bursts once, on every mob in its blast.
class MineSystem {
 public:
  explicit MineSystem(const BattlegroundPorts& ports) : _ports(ports) {}

  void FixedUpdate();

 private:
  void ProcessBoard(BattleContext& board, bool isEnemy);

  BattlegroundPorts _ports;
};

/// Lets the spikes of the boards that this device simulates hurt the mobs on them, each mob once a
/// cooldown, and removes them once worn out.
class SpikesSystem {
 public:
  explicit SpikesSystem(const BattlegroundPorts& ports) : _ports(ports) {}

  void FixedUpdate();

 private:
  void ProcessBoard(BattleContext& board, bool isEnemy);

  BattlegroundPorts _ports;
};

}  // namespace quarn
