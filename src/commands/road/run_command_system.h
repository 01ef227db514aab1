#pragma once

#include <cstddef>
#include <utility>
#include <vector>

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
///
/// This device's predictions run ahead of the room's order, and the other device runs them only
/// when they arrive. So that both run every record of the room on the same state, the predictions
/// that the room has not yet answered are taken back before such a record runs, newest first and
/// each exactly, and made again after it, oldest first; each then meets the state that it will
/// meet on its arrival. A prediction whose answer the room refuses is not made again.
class RunCommandSystem {
 public:
  /// Far above what a battle predicts in the time a record takes to come back.
  static constexpr std::size_t MaxPredictions = 256;

  RunCommandSystem(const MatchContextProvider& match, const DevSettings& dev)
      : _match(match), _dev(dev) {}

  RunResult Run(const IRpcCommand& command, const RpcCommandData& record,
                RecordOrigin origin = RecordOrigin::Device);

  /// Takes this device's prediction of `record` back for good, and makes those that came after it
  /// again on what is left: the room refused the record, or can no longer run it, so the other
  /// device never will. False when no such prediction is kept.
  bool WithdrawForGood(const RpcCommandData& record);

  /// The sync flag of what predictions taken back for good have changed since the last call. A
  /// refused answer changes the state without a completed record, and its channel says so.
  quarn::SyncFlag TakeWithdrawnSync() { return std::exchange(_withdrawn, SyncFlag::None); }

  /// Why the last record of another player that failed was refused. Such a refusal is left to the
  /// room channel to count and log: a hostile peer must not fill the error log.
  const std::string& LastPeerRefusal() const { return _peerRefusal; }

 private:
  struct Prediction {
    const IRpcCommand* Command = nullptr;
    RpcCommandData Record;
    PredictionMemo Memo;
  };

  void LogRun(const IRpcCommand& command, const RpcCommandData& record) const;
  bool MayRunNow(const IRpcCommand& command, RecordOrigin origin) const;
  bool RunInOrder(const IRpcCommand& command, const RpcCommandData& record, RecordOrigin origin);
  bool PredictIfMissed(const IRpcCommand& command, const RpcCommandData& record) const;
  bool ExecuteCommand(const IRpcCommand& command, const RpcCommandData& record) const;

  static bool IsKept(const IRpcCommand& command, const RpcCommandData& record);
  void KeepPrediction(const IRpcCommand& command, const RpcCommandData& record,
                      PredictionMemo memo);
  void TakeBackPredictions();
  void PredictAgain();
  void ForgetAnswered(bool alsoUnpredicted);
  void ForgetRefused(const Guid& guid);

  /// Where a run of this kind is remembered; null when it isn't.
  FlatSet<Guid>* CompletedSet(RpcCommandType type, bool synced) const;

  const MatchContextProvider& _match;
  const DevSettings& _dev;
  std::vector<Prediction> _predictions;  // oldest first
  quarn::SyncFlag _withdrawn = SyncFlag::None;
  Guid _peerRecord;  // of the record from another player being run
  mutable std::string _peerRefusal;
};

}  // namespace quarn
