#include "commands/road/run_command_system.h"

#include <exception>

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

  try {
    return RunInOrder(command, record, origin) ? RunResult::Completed : RunResult::Failed;
  } catch (const std::exception& failure) {
    Log::Error("{}\nin {}", failure.what(), record.CommandName());
    return RunResult::Failed;
  }
}

bool RunCommandSystem::RunInOrder(const IRpcCommand& command, const RpcCommandData& record,
                                  RecordOrigin origin) {
  ForgetAnswered(/*alsoUnpredicted=*/true);
  const bool isFromRoom = origin == RecordOrigin::Room && !_predictions.empty();
  if (isFromRoom) TakeBackPredictions();
  const auto predictAgain = [&] {
    if (!isFromRoom) return;
    ForgetAnswered(/*alsoUnpredicted=*/false);
    PredictAgain();
  };
  bool ran = false;
  try {
    ran = PredictIfMissed(command, record) && ExecuteCommand(command, record);
  } catch (...) {
    predictAgain();  // what the record broke stays broken, but not the predictions
    throw;
  }
  predictAgain();
  if (ran && origin == RecordOrigin::Device) KeepPrediction(command, record);
  return ran;
}

void RunCommandSystem::KeepPrediction(const IRpcCommand& command, const RpcCommandData& record) {
  if (command.Type() != RpcCommandType::BattleFat || record->Synced || !command.HasWithdrawal())
    return;
  if (_predictions.size() >= MaxPredictions) _predictions.erase(_predictions.begin());
  _predictions.push_back({&command, record});
}

/// Newest first, since each withdrawal undoes its prediction on the state that came after it. A
/// prediction taken back is no longer one: on its arrival it runs as on the other device.
void RunCommandSystem::TakeBackPredictions() {
  std::unordered_set<Guid>* predicted = CompletedSet(RpcCommandType::BattleFat, false);
  for (auto it = _predictions.rbegin(); it != _predictions.rend(); ++it) {
    it->Command->Withdraw(it->Record);
    if (predicted) predicted->erase(it->Record->Guid);
  }
}

/// Oldest first, in the order they were made. One that no longer can be made stays waiting: its
/// arrival decides, as on the other device.
void RunCommandSystem::PredictAgain() {
  for (std::size_t i = 0; i < _predictions.size(); ++i) {
    const Prediction& prediction = _predictions[i];
    (void)ExecuteCommand(*prediction.Command, prediction.Record);
  }
}

/// Drops the predictions that the room has answered; and, unless they are taken back for the
/// moment, those that are predictions no more: refused again, or of another battle.
void RunCommandSystem::ForgetAnswered(bool alsoUnpredicted) {
  const BattleContext* own = _match.GetOwnContext();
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
    Log::Error("{}: [Error] {}", record.CommandName(), *refusal);
    return false;
  }
  command.Execute(record);
  // Looked up only now: a join makes the very context that remembers it.
  if (auto* completed = CompletedSet(command.Type(), record->Synced))
    completed->insert(record->Guid);
  return true;
}

std::unordered_set<Guid>* RunCommandSystem::CompletedSet(RpcCommandType type, bool synced) const {
  BattleContext* own = _match.GetOwnContext();
  if (!own || (type != RpcCommandType::Battle && type != RpcCommandType::BattleFat)) return nullptr;
  return type == RpcCommandType::BattleFat && synced ? &own->CompletedBattleFatCommands
                                                     : &own->CompletedBattleCommands;
}

}  // namespace quarn
