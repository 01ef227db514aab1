#pragma once

#include <algorithm>

#include "commands/road/invoke_command_system.h"
#include "net/channels/photon_command_system.h"

namespace quarn {

/// In an online battle the host counts a leak only once it has heard every other device up to the
/// moment the mob reached the end, and sends a boss that sweeps the mobs away only once it has
/// heard them up to the sweep. While a mob stands at the end waiting for the host's report, or the
/// sweep has come and the boss not yet, a device other than the host that has raised nothing since
/// says how far into the battle it has come, so that the host never waits for a quiet player;
/// otherwise it stays silent.
class BattleClockSystem {
 public:
  static constexpr int IntervalMs = 200;  // of battle time between two, at most

  BattleClockSystem(const PhotonCommandSystem& channel, const MatchContextProvider& match,
                    const ITimeProvider& time, InvokeCommandSystem& invoker)
      : _channel(channel), _match(match), _time(time), _invoker(invoker) {}

  /// Each frame.
  void Update() {
    const BattleContext* own = _match.GetOwnContext();
    const BattleContext* other = _match.GetEnemyContext();
    const MatchContext& match = _match.GetContext();
    if (!_channel.HasRoom() || !own || own->IsHost || !other || other->IsBot || match.Offline ||
        !match.Is(BattleStatus::InBattle))
      return;
    const int now = _time.GetBattleTime(*own);
    const int last = _channel.LastRaised();
    if (last <= now && now - last < IntervalMs) return;
    if (!IsALeakWaiting() && !IsTheBossWaiting(match, now)) return;
    _invoker.Invoke(BattleClockCommandData{});
  }

 private:
  /// A mob stands hidden at its path's end, and the host has yet to report it.
  bool IsALeakWaiting() const {
    return _match.AnyBoard([](const BattleContext& board) {
      return std::ranges::any_of(board.LocalCache.InactiveMobs, [&board](const Guid& guid) {
        const auto mob = FindActor(board.SpawnedMobs, guid);
        return mob && !mob->IsGone();
      });
    });
  }

  static bool IsTheBossWaiting(const MatchContext& match, int now) {
    return match.Phase == BattlePhase::MobWaves && now >= match.SweepTime;
  }

  const PhotonCommandSystem& _channel;
  const MatchContextProvider& _match;
  const ITimeProvider& _time;
  InvokeCommandSystem& _invoker;
};

}  // namespace quarn
