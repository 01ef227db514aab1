#pragma once

#include "battle/state/local_context.h"
#include "commands/road/invoke_command_system.h"
#include "core/log/dev_settings.h"
#include "net/matchmaking/photon_room_system.h"

namespace quarn {

/// Leaves a finished battle behind, when the player closes its results.
class CloseBattleSystem {
 public:
  CloseBattleSystem(const MatchContextProvider& match, LocalContext& local, PhotonRoomSystem& rooms,
                    InvokeCommandSystem& invoker, const DevSettings& dev)
      : _match(match), _local(local), _rooms(rooms), _invoker(invoker), _dev(dev) {}

  void CloseBattle() {
    // The boards' first draws tell where two devices parted, beside the command log; a player's
    // log has no use for them.
    if (_dev.LogCommands || _dev.LogCommandsWithDetails) {
      for (const BattleContext* board : {_match.GetOwnContext(), _match.GetEnemyContext()}) {
        if (board) board->Random.Print();
      }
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
  const DevSettings& _dev;
};

}  // namespace quarn
