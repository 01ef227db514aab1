#pragma once

#include <cstdint>
#include <optional>

#include "core/device/clock.h"
#include "net/adapters/photon_adapter.h"
#include "net/matchmaking/room_reconnect_system.h"

namespace quarn {

/// Gets the device back onto the room service whenever it can't be reached, trying less and less
/// often. Without it a device that lost the service outside a room, or gave its room up, would stay
/// off it: no menu, no search, and the offline battle's loot never paid.
class MasterReconnectSystem : Pinned {
 public:
  static constexpr int FirstDelayMs = 1000;      // then doubled at every failure…
  static constexpr int LongestDelayMs = 30'000;  // …up to this

  MasterReconnectSystem(IPhotonAdapter* adapter, const RoomReconnectSystem& rooms,
                        const IClock& clock);

  /// A try is due at some uptime.
  bool IsWaiting() const { return _nextTryMs.has_value(); }
  int Tries() const { return _tries; }

  void Update();

 private:
  void OnConnectionError();
  void OnStateChanged(NetworkState state);

  IPhotonAdapter* _adapter;
  const RoomReconnectSystem& _rooms;
  const IClock& _clock;
  std::optional<std::int64_t> _nextTryMs;  // uptime
  int _delayMs = FirstDelayMs;
  int _tries = 0;  // since the service was last reached
  Subscription _errors, _states;
};

}  // namespace quarn
