#pragma once

#include <cstdint>
#include <optional>

#include "core/device/clock.h"
#include "net/adapters/photon_adapter.h"

namespace quarn {

/// Tries to get back into a lost room, for as long as the room keeps the seat.
class RoomReconnectSystem {
 public:
  static constexpr int RetryIntervalMs = 5000;

  RoomReconnectSystem(IPhotonAdapter* adapter, const IClock& clock)
      : _adapter(adapter), _clock(clock) {}

  bool IsStarted() const { return _nextCheckMs.has_value(); }
  void StartReconnect();
  void StopReconnect() { _nextCheckMs.reset(); }

  /// The tries are used up.
  const StreamBase<std::monostate>& ReconnectFailed() const { return _reconnectFailed; }

  void Update();

 private:
  IPhotonAdapter* _adapter;
  const IClock& _clock;
  StreamBase<std::monostate> _reconnectFailed;
  std::optional<std::int64_t> _nextCheckMs;
  int _triesLeft = 0;
};

}  // namespace quarn
