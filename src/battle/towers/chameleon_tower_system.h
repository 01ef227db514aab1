#pragma once

#include "battle/towers/tower_characteristics_service.h"
#include "commands/road/invoke_command_system.h"

// A chameleon turns into another tower of its owner's deck once its time on the board is up, and
// may climb or drop a stack level as it does. The owner's device draws the change; the record
// carries it to the other.

namespace quarn {

/// A chameleon's stack level after turning, for a draw `r` in [0, 100): up by one with a chance of
/// `up` percent (never past the highest level), else down by one with a chance of `down`.
int ChameleonStacks(int stacks, int up, int down, int r);

/// Turns the due chameleons of the boards this device plays: its own, and its bot's.
class ChameleonTowerSystem {
 public:
  ChameleonTowerSystem(const MatchContextProvider& match, const ITimeProvider& time,
                       const TowerCharacteristicsService& characteristics,
                       InvokeCommandSystem& invoker, GuidSource& guids)
      : _match(match),
        _time(time),
        _characteristics(characteristics),
        _invoker(invoker),
        _guids(guids) {}

  void FixedUpdate();

 private:
  void Process(BattleContext& board, int battleTime);

  const MatchContextProvider& _match;
  const ITimeProvider& _time;
  const TowerCharacteristicsService& _characteristics;
  InvokeCommandSystem& _invoker;
  GuidSource& _guids;
};

}  // namespace quarn
