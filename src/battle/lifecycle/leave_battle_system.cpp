/*
 * Decides what a lost connection or a departure does to the match, by its status and by whether
 * the missing side can return. During a battle, a returnable loss of this device stamps the boards
 * and moves to Reconnect, while one of the opponent's goes out as a pause command. A final loss
 * during a battle rewrites the boards for offline play. On the returning device, the pause record
 * starts a countdown that ends in a resume command.
 */
#include "battle/lifecycle/leave_battle_system.h"

#include "core/log/log.h"

namespace quarn {
namespace {

constexpr int ResumeDelayMs = 5000;

}  // namespace

void LeaveBattleSystem::LeaveBattle() {
  if (_match.GetContext().IsUnderWay()) _invoker.Invoke(LeaveBattleCommandData{});
}

void LeaveBattleSystem::EnemyLeftBattle(bool canReturn) {
  const MatchContext& match = _match.GetContext();
  if (match.Offline) return;
  const BattleContext* own = _match.GetOwnContext();
  const BattleContext* enemy = _match.GetEnemyContext();

  if (canReturn) {
    // A pause is sent only from InBattle, so a match already in Reconnect gets no second one from
    // here.
    if (!enemy || !match.Is(BattleStatus::InBattle)) return;
    // The pause carries the opponent's id, not the sender's: ResumeBattleSystem starts its
    // countdown only on the device whose local player matches it.
    _invoker.Invoke(
        ForPlayer(enemy->PlayerId, PauseBattleCommandData{.Time = _time.GetMatchTime(*enemy)}));
  } else if (match.IsUnderWay()) {
    SwitchToOfflineMode();
  } else if (own && own->IsHost) {
    // Its start may be on the way; if not, it goes on waiting for another player or the bot.
    if (enemy) _leftBeforeStart = enemy->PlayerId;
  } else if (match.Is(BattleStatus::Waiting) || _connect.IsSeeking()) {
    _connect.Cancel();
  }
}

void LeaveBattleSystem::LeftBattle(bool canReturn) {
  const MatchContext& match = _match.GetContext();
  if (match.Offline) return;

  if (!match.IsUnderWay()) {
    // Before the start there is nothing to return to; in the menus, nothing to give up.
    if (match.Is(BattleStatus::Waiting) || _connect.IsSeeking()) _connect.Cancel();
  } else if (canReturn) {
    StopClocks();
  } else {
    SwitchToOfflineMode();
  }
}

void LeaveBattleSystem::HandleRpcCommandCompleted(const RpcCommandData& record) {
  const bool hasBotCome = record.Is<EnableBotCommandData>();
  if (hasBotCome || record.Is<StartBattleCommandData>()) {
    // Joined as the host gave up waiting: its battle goes on with the bot, and never this player.
    if (!_match.GetOwnContext() && _connect.IsSeeking()) {
      Log::Info("[LeaveBattleSystem] The room's battle went on without this player");
      return _connect.SearchAgain();
    }
  }
  if (hasBotCome) return;
  const Guid gone = std::exchange(_leftBeforeStart, {});
  if (!gone.IsEmpty() && gone == _match.GetEnemyId(_match.LocalPlayerId())) {
    SwitchToOfflineMode();
  }
}

void LeaveBattleSystem::StopClocks() {
  if (!_match.GetOwnContext()) {
    Log::Error("[LeaveBattleSystem] Disconnect when battle context is null.");
    return;
  }
  if (!_match.GetEnemyContext())
    Log::Error("[LeaveBattleSystem] Disconnect when enemy battle context is null.");
  for (BattleContext* context : _match.GetBattleContexts()) {
    // A stamp already there is kept: with drops at 40000 and 43000 and no reset between them, it
    // stays at 40000.
    if (context->LocalCache.DisconnectTime == 0)
      context->LocalCache.DisconnectTime = _time.GetMatchTime(*context);
  }
  _match.GetContext().Status.Set(BattleStatus::Reconnect);
}

void LeaveBattleSystem::SwitchToOfflineMode() {
  for (BattleContext* context : _match.GetBattleContexts()) {
    const std::int64_t now = _time.GetMatchTime(*context);
    BattleLocalCache& cache = context->LocalCache;
    if (cache.DisconnectTime > 0) context->PauseTimes.push_back(cache.DisconnectTime);
    context->EndPauses(now);
    // The opponent's board goes to the bot and the local one becomes host, so MobMovementSystem
    // now reports leaks here even if the other device did so before.
    context->IsBot = _match.IsEnemy(*context);
    context->IsHost = !context->IsBot;

    // Whatever was waiting for the room's word would wait for ever.
    cache.InactiveMobs.clear();
    for (const auto& tower : context->SpawnedTowers) tower->IsSynced = true;
  }
  if (_connection.ConnectionStatus == RoomConnectionStatus::Rejoin) {
    _connection.ConnectionStatus = RoomConnectionStatus::Joined;
  }

  Log::Info("Switch to offline mode");
  // From here on EnemyLeftBattle and LeftBattle return at once, so a later disconnect cannot pause
  // or switch this match again.
  _match.GetContext().Offline = true;
  _match.GetContext().Status.Set(BattleStatus::InBattle);
  _wentOnAgainstTheBot.OnNext({});
}

void ResumeBattleSystem::HandleRpcCommandCompleted(const RpcCommandData& record) {
  if (record.Is<PauseBattleCommandData>() && record->PlayerId == _match.LocalPlayerId()) {
    _countdown = _scheduler.After(ResumeDelayMs, [this] { Resume(); });
  }
}

void ResumeBattleSystem::Resume() {
  // The match may have changed during the delay; if SwitchToOfflineMode has already put it
  // InBattle, no resume is sent.
  if (!_match.GetContext().Is(BattleStatus::Reconnect)) return;
  _connection.ConnectionStatus = RoomConnectionStatus::Joined;
  const BattleContext* own = _match.GetOwnContext();
  _invoker.Invoke(
      ResumeBattleCommandData{.Time = own ? _time.GetMatchTime(*own) : _time.GetTime()});
}

}  // namespace quarn
