#pragma once

#include "battle/state/local_context.h"
#include "commands/road/invoke_command_system.h"
#include "net/matchmaking/photon_room_system.h"

namespace quarn {

/// Leaves a finished battle behind, when the player closes its results.
class CloseBattleSystem {
 public:
  CloseBattleSystem(const MatchContextProvider& match, LocalContext& local, PhotonRoomSystem& rooms,
                    InvokeCommandSystem& invoker)
      : _match(match), _local(local), _rooms(rooms), _invoker(invoker) {}

  void CloseBattle() {
    for (const BattleContext* board : {_match.GetOwnContext(), _match.GetEnemyContext()}) {
      if (board) board->Random.Print();
    }
    _local.ReactiveLocalGameState.Set(LocalGameState::Idle);
    // Closed first, so that leaving the room isn't taken for losing it.
    _invoker.Invoke(CloseBattleCommandData{});
    _rooms.LeaveRoom();
  }

 private:
  const MatchContextProvider& _match;
  LocalContext& _local;
  PhotonRoomSystem& _rooms;
  InvokeCommandSystem& _invoker;
};

}  // namespace quarn
