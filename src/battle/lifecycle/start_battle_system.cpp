#include "battle/lifecycle/start_battle_system.h"

namespace quarn {

void StartBattleSystem::HandleRpcCommandCompleted(const RpcCommandData& record) {
  if (const auto* start = record.As<StartBattleCommandData>()) {
    _isWaiting = false;
    KeepClockOffset(record->PlayerId, start->Time);
  }

  const auto* join = record.As<ConnectToBattleCommandData>();
  if (!join && !record.Is<EnableBotCommandData>()) return;
  _waitPlayer = join && join->WaitPlayerConnection;
  if (join && record->PlayerId == _match.LocalPlayerId()) _isStartSent = false;

  const BattleContext* own = _match.GetOwnContext();
  if (!own || !_match.GetContext().Is(BattleStatus::Waiting)) return;

  const bool isFull = _match.GetContextsAmount() == _settings.NeedPlayersAmount;
  _isWaiting = !(own->IsHost && isFull) && !_dev.OfflineMode;
  // A player's join and the bot's call may both have set off before either came back: one start.
  if (_isWaiting || _isStartSent) return;
  _isStartSent = true;
  _invoker.Invoke(StartBattleCommandData{.Time = _time.GetTime()});
}

void StartBattleSystem::KeepClockOffset(const Guid& host, std::int64_t startTime) {
  // The host's clock is the match's. Here the start is a delay late, which the offset keeps: the
  // two battle clocks agree to within it, however far apart the devices' own clocks are.
  const std::int64_t offset = host == _match.LocalPlayerId() ? 0 : startTime - _time.GetTime();
  for (BattleContext* context : _match.GetBattleContexts())
    context->LocalCache.ClockOffsetMs = offset;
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
