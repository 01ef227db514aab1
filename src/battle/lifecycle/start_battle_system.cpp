#include "battle/lifecycle/start_battle_system.h"

namespace quarn {

void StartBattleSystem::HandleRpcCommandCompleted(const RpcCommandData& record) {
  if (record.Is<StartBattleCommandData>()) _isWaiting = false;

  const auto* join = record.As<ConnectToBattleCommandData>();
  if (!join && !record.Is<EnableBotCommandData>()) return;
  _waitPlayer = join && join->WaitPlayerConnection;

  const BattleContext* own = _match.GetOwnContext();
  if (!own || !_match.GetContext().Is(BattleStatus::Waiting)) return;

  const bool isFull = _match.GetContextsAmount() == _settings.NeedPlayersAmount;
  _isWaiting = !(own->IsHost && isFull) && !_dev.OfflineMode;
  if (!_isWaiting) _invoker.Invoke(StartBattleCommandData{.Time = _time.GetTime()});
}

void StartBattleSystem::FixedUpdate() {
  if (_waitPlayer || !_isWaiting) return;
  const BattleContext* own = _match.GetOwnContext();
  if (!own || !own->IsHost) return;
  if (_time.GetTime() <= own->ConnectTime + _settings.EnemyWaitingTimeout) return;

  _isWaiting = false;
  _rooms.CloseRoom();
  _invoker.Invoke(EnableBotCommandData{});
}

}  // namespace quarn
