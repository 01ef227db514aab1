#pragma once

#include <cstdint>

#include "commands/road/channels.h"
#include "commands/road/dispatch.h"
#include "commands/road/run_command_system.h"
#include "core/loop/scheduler.h"
#include "data/match/time_provider.h"

namespace quarn {

/// Where every change of state begins: stamps a record, and sends it its command's way.
///
/// Offline, the record has run when `Invoke` returns, unless another was under way: then it waits
/// its turn. Either way the caller's lists may have changed under it.
class InvokeCommandSystem : Pinned {
 public:
  /// Where a record can go from here.
  struct Road {
    const RpcCommandProvider& Commands;
    RunCommandSystem& Runner;
    SyncSystem& Sync;
    IServerCommandSystem& Server;
    IPhotonCommandSystem& Room;
    const RoomConnectionInfoSystem& Connection;
  };

  InvokeCommandSystem(const Road& road, const MatchContextProvider& match,
                      const ITimeProvider& time, GuidSource& guids, Scheduler& scheduler)
      : _road(road), _match(match), _time(time), _guids(guids), _scheduler(scheduler) {}

  void Invoke(RpcCommandData record);
  void InvokeDelayed(RpcCommandData record, std::int64_t delayMs);

 private:
  void Route(RpcCommandData& record);
  void RunHere(const IRpcCommand& command, const RpcCommandData& record);
  void SendToRoom(const IRpcCommand& command, RpcCommandData& record);

  Road _road;
  const MatchContextProvider& _match;
  const ITimeProvider& _time;
  GuidSource& _guids;
  Scheduler& _scheduler;
  RecordQueue _queue;
};

}  // namespace quarn
