#pragma once

#include <variant>

#include "battle/lifecycle/connect_to_battle_system.h"

namespace quarn {

/// Carries a battle through its interruptions. A short loss of either device is bridged by a pause;
/// after a long one the bot takes the missing player's board, and the battle goes on offline.
class LeaveBattleSystem final : public ILeaveBattleRpcSystem {
 public:
  LeaveBattleSystem(MatchContextProvider& match, ConnectToBattleSystem& connect,
                    RoomConnectionInfoSystem& connection, InvokeCommandSystem& invoker,
                    const ITimeProvider& time)
      : _match(match), _connect(connect), _connection(connection), _invoker(invoker), _time(time) {}

  /// The player has confirmed that they give up.
  void LeaveBattle();

  void EnemyLeftBattle(bool canReturn) override;
  void LeftBattle(bool canReturn) override;

  void HandleRpcCommandCompleted(const RpcCommandData& record);

  /// A battle between two devices has lost its link for good and goes on against the bot: the
  /// room refused a record, a rejoin gave up, or the other device left the room without a word.
  const StreamBase<std::monostate>& WentOnAgainstTheBot() const { return _wentOnAgainstTheBot; }

 private:
  void StopClocks();
  void SwitchToOfflineMode();

  MatchContextProvider& _match;
  ConnectToBattleSystem& _connect;
  RoomConnectionInfoSystem& _connection;
  InvokeCommandSystem& _invoker;
  const ITimeProvider& _time;
  Guid _leftBeforeStart;  // an opponent who went while the start was on its way
  StreamBase<std::monostate> _wentOnAgainstTheBot;
};

/// Ends the pause that the local player's own drop-out caused, five seconds after their return.
class ResumeBattleSystem : Pinned {
 public:
  ResumeBattleSystem(const MatchContextProvider& match, RoomConnectionInfoSystem& connection,
                     InvokeCommandSystem& invoker, const ITimeProvider& time, Scheduler& scheduler)
      : _match(match),
        _connection(connection),
        _invoker(invoker),
        _time(time),
        _scheduler(scheduler) {}

  void HandleRpcCommandCompleted(const RpcCommandData& record);

 private:
  void Resume();

  const MatchContextProvider& _match;
  RoomConnectionInfoSystem& _connection;
  InvokeCommandSystem& _invoker;
  const ITimeProvider& _time;
  Scheduler& _scheduler;
  Subscription _countdown;
};

}  // namespace quarn
