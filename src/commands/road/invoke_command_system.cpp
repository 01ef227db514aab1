/*
 * Stamps each record with a fresh guid and a player, then routes it by its command's type to the
 * server, to a run on this device or to the room. Routing happens inside the queue, so a record
 * invoked while another is being routed waits until that one is done.
 */
#include "commands/road/invoke_command_system.h"

namespace quarn {

void InvokeCommandSystem::Invoke(RpcCommandData record) {
  RpcCommandDataBase& stamp = record.Stamp();
  stamp.Guid = _guids.New();
  if (stamp.PlayerId.IsEmpty()) stamp.PlayerId = _match.LocalPlayerId();
  _queue.Submit(std::move(record), [this](RpcCommandData& next) { Route(next); });
}

void InvokeCommandSystem::InvokeDelayed(RpcCommandData record, std::int64_t delayMs) {
  if (delayMs == 0) return Invoke(std::move(record));
  // The guid is given when the delay ends, since stamping is left to `Invoke`.
  _scheduler.After(delayMs, [this, record] { Invoke(record); }).Detach();
}

void InvokeCommandSystem::Route(RpcCommandData& record) {
  const IRpcCommand* command = _road.Commands.GetCommand(record);
  if (!command) return;

  switch (command->Type()) {
    case RpcCommandType::None:
      return;
    case RpcCommandType::Thin:
      return _road.Server.SendCommandRequest(*command, record, /*forceOffline=*/false);
    case RpcCommandType::Fat:
    case RpcCommandType::Local:
      return RunHere(*command, record);
    case RpcCommandType::Battle:
    case RpcCommandType::BattleFat:
      return SendToRoom(*command, record);
  }
}

void InvokeCommandSystem::RunHere(const IRpcCommand& command, const RpcCommandData& record) {
  if (_road.Runner.Run(command, record) == RunResult::Completed) {
    _road.Server.SendCommandRequest(command, record, command.Type() == RpcCommandType::Local);
  } else {
    // It didn't complete, but it may have changed something before it failed.
    _road.Sync.Sync(command.SyncFlag());
  }
}

void InvokeCommandSystem::SendToRoom(const IRpcCommand& command, RpcCommandData& record) {
  // During a rejoin the record is dropped, not kept for later.
  if (_road.Connection.ConnectionStatus == RoomConnectionStatus::Rejoin) return;
  if (const BattleContext* own = _match.GetOwnContext()) {
    record.Stamp().BattleTime = _time.GetBattleTime(*own);
  }
  // The prediction goes first. Both runs carry the guid stamped in `Invoke`, which ties the
  // confirmation to its prediction.
  if (command.Type() == RpcCommandType::BattleFat) {
    _road.Room.Run(record, /*offline=*/true, /*synced=*/false);
  }
  // The queue is done with the record, so the room's run takes it.
  const bool offline = _match.GetContext().Offline;
  _road.Room.Run(std::move(record), offline, /*synced=*/true);
}

}  // namespace quarn
