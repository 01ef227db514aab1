#include "net/matchmaking/room_reconnect_system.h"

namespace quarn {

void RoomReconnectSystem::StartReconnect() {
  _nextCheckMs = _clock.UptimeMs() + RetryIntervalMs;
  // The last check falls on the moment that the seat is lost, and is the one that gives up.
  _triesLeft = _adapter ? _adapter->PlayerTtl() * 1000 / RetryIntervalMs - 1 : 0;
}

void RoomReconnectSystem::Update() {
  if (!_nextCheckMs || _clock.UptimeMs() < *_nextCheckMs) return;

  if (_triesLeft <= 0) {
    StopReconnect();
    return _reconnectFailed.OnNext({});
  }
  --_triesLeft;
  _nextCheckMs = _clock.UptimeMs() + RetryIntervalMs;
  _adapter->ReconnectAndRejoin();
}

}  // namespace quarn
