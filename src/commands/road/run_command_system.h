#pragma once

#include <unordered_set>

#include "commands/road/command.h"
#include "core/log/dev_settings.h"
#include "data/match/match_context.h"

namespace quarn {

enum class RecordOrigin { Device, Room };

enum class RunResult {
  Completed,
  Duplicate,    // it has run on this device before
  NotInBattle,  // a battle's command, while no battle runs
  Failed,       // refused or thrown out, with an error line
};

/// The one place where a command runs. Nothing is rolled back after a failure.
class RunCommandSystem {
 public:
  RunCommandSystem(const MatchContextProvider& match, const DevSettings& dev)
      : _match(match), _dev(dev) {}

  RunResult Run(const IRpcCommand& command, const RpcCommandData& record,
                RecordOrigin origin = RecordOrigin::Device) const;

 private:
  void LogRun(const IRpcCommand& command, const RpcCommandData& record) const;
  bool MayRunNow(const IRpcCommand& command, RecordOrigin origin) const;
  bool PredictIfMissed(const IRpcCommand& command, const RpcCommandData& record) const;
  bool ExecuteCommand(const IRpcCommand& command, const RpcCommandData& record) const;

  /// Where a run of this kind is remembered; null when it isn't.
  std::unordered_set<Guid>* CompletedSet(RpcCommandType type, bool synced) const;

  const MatchContextProvider& _match;
  const DevSettings& _dev;
};

}  // namespace quarn
