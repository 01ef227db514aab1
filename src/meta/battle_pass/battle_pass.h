#pragma once

#include "commands/economy/loot_rpc_system.h"
#include "commands/road/command.h"
#include "commands/road/invoke_command_system.h"
#include "data/game_data/game_data_provider.h"

// The battle pass's steps are cumulative: a step is reached when the most experience the player
// ever held covers its span and the spans of every step before it.

namespace quarn {

/// The ladder's queries.
class BattlePassRpcService {
 public:
  BattlePassRpcService(const GameDataProvider& gameData, const OnlineContext& player)
      : _gameData(gameData), _player(player) {}

  /// Progress through step `index`, unclamped: below 0 before it begins, above 1 after it ends; 0
  /// for an index off the ladder.
  float GetRewardProgress(int index) const;

  /// The experience that completes step `index`; 0 below the ladder, the whole ladder above it.
  int GetNeededExp(int index) const;

  bool CheckAchieved(const BattlePassRewardEntity& step) const;

  /// Whether that track's reward of the step has been claimed.
  bool CheckReached(const BattlePassRewardEntity& step, bool isPremium) const;

  const LootEntity& GetLoot(const BattlePassRewardEntity& step, bool isPremium) const {
    return isPremium ? step.PremiumLoot : step.FreeLoot;
  }

 private:
  const std::vector<BattlePassRewardEntity>& Steps() const {
    return _gameData.Settings.BattlePassSettings.BattlePassRewards;
  }

  const GameDataProvider& _gameData;
  const OnlineContext& _player;
};

/// Claims a step's reward on one track. The premium track is open to every player.
void AddBattlePassCommands(RpcCommandProvider& commands, const GameDataProvider& gameData,
                           const BattlePassRpcService& service, PrivateOnlineContext& account,
                           const LootRpcSystem& loot);

/// What a tap on a reward cell does: a reached, unclaimed reward is claimed; anything else is
/// ignored.
struct BattlePassClickSystem {
  const BattlePassRpcService& Service;
  InvokeCommandSystem& Invoker;

  void OnClickBattlePass(const BattlePassRewardEntity& step, bool isPremium) const;
};

}  // namespace quarn
