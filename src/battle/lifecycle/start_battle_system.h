#pragma once

#include "commands/road/invoke_command_system.h"
#include "net/matchmaking/photon_room_system.h"

namespace quarn {

/// The host's start switch: starts the battle when both seats are taken, and calls the bot in when
/// nobody comes.
class StartBattleSystem {
 public:
  StartBattleSystem(const GameSettingsEntity& settings, const MatchContextProvider& match,
                    PhotonRoomSystem& rooms, InvokeCommandSystem& invoker,
                    const ITimeProvider& time, const DevSettings& dev)
      : _settings(settings),
        _match(match),
        _rooms(rooms),
        _invoker(invoker),
        _time(time),
        _dev(dev) {}

  void HandleRpcCommandCompleted(const RpcCommandData& record);
  void FixedUpdate();

 private:
  void KeepClockOffset(const Guid& host, std::int64_t startTime);

  const GameSettingsEntity& _settings;
  const MatchContextProvider& _match;
  PhotonRoomSystem& _rooms;
  InvokeCommandSystem& _invoker;
  const ITimeProvider& _time;
  const DevSettings& _dev;
  bool _isWaiting = false;    // seated, and nothing has been sent to end the wait
  bool _waitPlayer = false;   // for a friend, whose place the bot never takes
  bool _isStartSent = false;  // since this device's own join: the room's first start holds
};

}  // namespace quarn
