#pragma once

#include "battle/state/sound_system.h"
#include "commands/road/command_data.h"
#include "data/match/match_context.h"

namespace quarn {

/// Names the winner. Every device does so for itself, from the same records in the same order.
class FinishBattleSystem {
 public:
  FinishBattleSystem(MatchContextProvider& match, SoundSystem& sound)
      : _match(match), _sound(sound) {}

  /// Nothing, unless a battle is under way.
  void FinishBattle(const Guid& winner);

  void HandleRpcCommandCompleted(const RpcCommandData& record);

 private:
  MatchContextProvider& _match;
  SoundSystem& _sound;
};

}  // namespace quarn
