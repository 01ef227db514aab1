#include "commands/road/run_command_system.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "core/log/log.h"

namespace quarn {

RunResult RunCommandSystem::Run(const IRpcCommand& command, const RpcCommandData& record,
                                RecordOrigin origin) {
  LogRun(command, record);

  const auto* completed = CompletedSet(command.Type(), record->Synced);
  if (completed && completed->contains(record->Guid)) return RunResult::Duplicate;

  if (!MayRunNow(command, origin)) {
    Log::Info("Can't execute battle command {} in non-battle state", record.CommandName());
    return RunResult::NotInBattle;
  }

  const bool isPeers = origin == RecordOrigin::Room && record->PlayerId != _match.LocalPlayerId();
  _peerRecord = isPeers ? record->Guid : Guid{};
  try {
    return RunInOrder(command, record, origin) ? RunResult::Completed : RunResult::Failed;
  } catch (const std::exception& failure) {
    if (isPeers) {
      _peerRefusal = fmt::format("{}: {}", record.CommandName(), failure.what());
    } else {
      Log::Error("{}\nin {}", failure.what(), record.CommandName());
    }
    return RunResult::Failed;
  }
}

bool RunCommandSystem::RunInOrder(const IRpcCommand& command, const RpcCommandData& record,
                                  RecordOrigin origin) {
  ForgetAnswered(/*alsoUnpredicted=*/true);
  const bool isFromRoom = origin == RecordOrigin::Room && !_predictions.empty();
  if (isFromRoom) TakeBackPredictions();
  bool ran = false;
  const auto predictAgain = [&] {
    if (!isFromRoom) return;
    // The other device refuses it too, so nothing of it may stay here.
    if (!ran) ForgetRefused(record->Guid);
    ForgetAnswered(/*alsoUnpredicted=*/false);
    PredictAgain();
  };
  const bool isPrediction = origin == RecordOrigin::Device && IsKept(command, record);
  PredictionMemo memo;
  try {
    if (isPrediction) memo = command.Remember(record);
    ran = PredictIfMissed(command, record) && ExecuteCommand(command, record);
  } catch (...) {
    predictAgain();  // what the record broke stays broken, but not the predictions
    throw;
  }
  predictAgain();
  if (ran && isPrediction) KeepPrediction(command, record, std::move(memo));
  return ran;
}

bool RunCommandSystem::WithdrawForGood(const RpcCommandData& record) {
  ForgetAnswered(/*alsoUnpredicted=*/true);
  const Guid& guid = record->Guid;
  if (std::ranges::none_of(_predictions,
                           [&](const auto& kept) { return kept.Record->Guid == guid; }))
    return false;
  TakeBackPredictions();
  ForgetRefused(guid);
  PredictAgain();
  return true;
}

bool RunCommandSystem::IsKept(const IRpcCommand& command, const RpcCommandData& record) {
  return command.Type() == RpcCommandType::BattleFat && !record->Synced && command.HasWithdrawal();
}

void RunCommandSystem::KeepPrediction(const IRpcCommand& command, const RpcCommandData& record,
                                      PredictionMemo memo) {
  if (_predictions.size() >= MaxPredictions) _predictions.erase(_predictions.begin());
  _predictions.push_back({&command, record, std::move(memo)});
}

/// While taken back: it goes, and those made after it will be made on what is left without it.
void RunCommandSystem::ForgetRefused(const Guid& guid) {
  const auto refused = std::ranges::find_if(
      _predictions, [&](const Prediction& kept) { return kept.Record->Guid == guid; });
  if (refused == _predictions.end()) return;
  for (auto it = refused; it != _predictions.end(); ++it)
    _withdrawn = _withdrawn | it->Command->SyncFlag();
  _predictions.erase(refused);
}

/// Newest first, since each withdrawal undoes its prediction on the state that came after it. A
/// prediction taken back is no longer one: on its arrival it runs as on the other device.
void RunCommandSystem::TakeBackPredictions() {
  FlatSet<Guid>* predicted = CompletedSet(RpcCommandType::BattleFat, false);
  for (auto it = _predictions.rbegin(); it != _predictions.rend(); ++it) {
    it->Command->Withdraw(it->Record, it->Memo);
    if (predicted) predicted->unordered_erase(it->Record->Guid);
  }
}

/// Oldest first, in the order they were made, each remembering afresh what it overwrites. One that
/// no longer can be made stays waiting: its arrival decides, as on the other device.
void RunCommandSystem::PredictAgain() {
  for (Prediction& prediction : _predictions) {
    prediction.Memo = prediction.Command->Remember(prediction.Record);
    (void)ExecuteCommand(*prediction.Command, prediction.Record);
  }
}

/// Drops the predictions that the room has answered; and, unless they are taken back for the
/// moment, those that are predictions no more: refused again, of another battle, or of a battle
/// gone on offline, which took every prediction as it stood.
void RunCommandSystem::ForgetAnswered(bool alsoUnpredicted) {
  const BattleContext* own = _match.GetContext().Offline ? nullptr : _match.GetOwnContext();
  std::erase_if(_predictions, [own, alsoUnpredicted](const Prediction& prediction) {
    const Guid& guid = prediction.Record->Guid;
    return !own || own->CompletedBattleFatCommands.contains(guid) ||
           (alsoUnpredicted && !own->CompletedBattleCommands.contains(guid));
  });
}

void RunCommandSystem::LogRun(const IRpcCommand& command, const RpcCommandData& record) const {
  if (command.IgnoreLog()) return;
  if (_dev.LogCommandsWithDetails) {
    Log::Info("[RPC] Run command: {}\r\nWith params: {}", record.CommandName(), record.ToJson());
  } else if (_dev.LogCommands) {
    Log::Info("[RPC] Run command: {}", record.CommandName());
  }
}

bool RunCommandSystem::MayRunNow(const IRpcCommand& command, RecordOrigin origin) const {
  const SyncFlag flag = command.SyncFlag();
  if (!SharesBit(flag, SyncFlag::BattleAll) || SharesBit(flag, SyncFlag::BattleConnect))
    return true;

  const MatchContext& match = _match.GetContext();
  // A device that comes back catches up on what it missed while it still waits to resume.
  return match.Is(BattleStatus::InBattle) || match.Is(BattleStatus::Pause) ||
         (match.Is(BattleStatus::Reconnect) && origin == RecordOrigin::Room);
}

/// Only the sender has predicted a `BattleFat` record; the other device does so when it arrives.
bool RunCommandSystem::PredictIfMissed(const IRpcCommand& command,
                                       const RpcCommandData& record) const {
  if (command.Type() != RpcCommandType::BattleFat || !record->Synced) return true;
  const auto* predicted = CompletedSet(RpcCommandType::BattleFat, false);
  if (!predicted || predicted->contains(record->Guid)) return true;

  RpcCommandData prediction = record;
  prediction.Stamp().Synced = false;
  return ExecuteCommand(command, prediction);
}

bool RunCommandSystem::ExecuteCommand(const IRpcCommand& command,
                                      const RpcCommandData& record) const {
  if (const Refusal refusal = command.Validate(record)) {
    if (!_peerRecord.IsEmpty() && record->Guid == _peerRecord) {
      _peerRefusal = fmt::format("{}: {}", record.CommandName(), *refusal);
    } else {
      Log::Error("{}: [Error] {}", record.CommandName(), *refusal);
    }
    return false;
  }
  command.Execute(record);
  // Looked up only now: a join makes the very context that remembers it.
  if (auto* completed = CompletedSet(command.Type(), record->Synced))
    completed->insert(record->Guid);
  return true;
}

FlatSet<Guid>* RunCommandSystem::CompletedSet(RpcCommandType type, bool synced) const {
  BattleContext* own = _match.GetOwnContext();
  if (!own || (type != RpcCommandType::Battle && type != RpcCommandType::BattleFat)) return nullptr;
  return type == RpcCommandType::BattleFat && synced ? &own->CompletedBattleFatCommands
                                                     : &own->CompletedBattleCommands;
}

}  // namespace quarn
