#pragma once

#include <string>

#include "battle/state/game_state_observer_system.h"
#include "battle/state/sound_system.h"
#include "commands/road/invoke_command_system.h"
#include "data/player/game_context.h"

namespace quarn {

/// Asks for loot by command, and sounds it once granted.
class LootSystem : Pinned {
 public:
  LootSystem(InvokeCommandSystem& invoker, SoundSystem& sound) : _invoker(invoker), _sound(sound) {}

  void GiveLoot(std::string lootId);
  /// Hands over the reward of the last battle, if one waits.
  void GiveBattleLoot();

  void HandleRpcCommandCompleted(const RpcCommandData& record);

 private:
  InvokeCommandSystem& _invoker;
  SoundSystem& _sound;
};

/// Pays a finished battle's reward when the game is back in the menus, connected again; a reward
/// still waiting at start-up is paid at the first connection.
class BattleLootSystem : Pinned {
 public:
  BattleLootSystem(const ReactiveProperty<GameState>& gameState,
                   const PrivateOnlineContext& account, LootSystem& loot)
      : _gameState(gameState), _account(account), _loot(loot) {}

  void Start();

 private:
  const ReactiveProperty<GameState>& _gameState;
  const PrivateOnlineContext& _account;
  LootSystem& _loot;
  Subscription _states;
};

}  // namespace quarn
