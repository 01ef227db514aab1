/*
 * Connects the command rules to the room service and the command server. Commands enter through
 * `Invoker`, which is given both channels and the local runner, and the channels report back
 * through the commands floor's `Completed` and `Sync`. The adapter is picked during construction
 * but is started only by `StartClient`, so that listeners made by later floors don't miss its
 * first events.
 */
#pragma once

#include <memory>

#include "app/client/commands_floor.h"
#include "commands/road/invoke_command_system.h"
#include "net/adapters/connection.h"
#include "net/channels/battle_clock_system.h"
#include "net/channels/photon_command_system.h"
#include "net/channels/server_command_system.h"
#include "net/matchmaking/master_reconnect_system.h"
#include "net/matchmaking/photon_room_system.h"

namespace quarn {

struct NetFloor {
  CoreFloor& Core;
  DataFloor& Data;
  CommandsFloor& Commands;

  // `MakeAdapter` runs before the rest of this floor exists, so it may read only `Core`, `Data`
  // and `Commands`. It yields null when the caller brings a room service.
  std::unique_ptr<IPhotonAdapter> OwnAdapter = MakeAdapter();
  /// Null when the setup asks for neither a room service nor an offline room.
  IPhotonAdapter* Adapter = Core.Setup.RoomService ? Core.Setup.RoomService : OwnAdapter.get();
  // The pointer is passed on as it is, so this system and the others that take `Adapter` can be
  // given null.
  NetworkObserverSystem Network{Adapter};
  PhotonMasterServerConnectionSystem MasterServer{Adapter};

  RoomPreferencesRepository RoomPreferences{Core.Setup.Preferences};
  // Shared by `MasterReconnect` and `Rooms`, and so made before both.
  RoomReconnectSystem Reconnect{Adapter, Core.Setup.Clock};
  MasterReconnectSystem MasterReconnect{Adapter, Reconnect, Core.Setup.Clock};
  PhotonRoomSystem Rooms{{Adapter, Commands.Connection, Reconnect, RoomPreferences},
                         Data.Match,
                         Data.Profile,
                         Data.Settings,
                         Core.Random,
                         Core.Guids,
                         Commands.Analytics};

  ServerCommandSystem ServerChannel{Core.Setup.CommandServer, Data.Profile.PlayerGuid,
                                    Commands.Completed, Commands.Sync};
  PhotonCommandSystem RoomChannel{
      Adapter,
      {Commands.Provider, Commands.Runner, Commands.Completed, Commands.Sync},
      Data.Match,
      Core.Setup.Dev,
      Core.Setup.Clock};
  // Needs both channels, so it comes after them; `BattleClock` in turn takes it.
  InvokeCommandSystem Invoker{{Commands.Provider, Commands.Runner, Commands.Sync, ServerChannel,
                               RoomChannel, Commands.Connection},
                              Data.Match,
                              Data.Time,
                              Core.Guids,
                              Core.Timers};
  BattleClockSystem BattleClock{RoomChannel, Data.Match, Data.Time, Invoker};

  /// Once everyone who follows the connection is listening.
  void StartClient();

 private:
  bool IsOffline() const;
  std::unique_ptr<IPhotonAdapter> MakeAdapter() const;
};

}  // namespace quarn
