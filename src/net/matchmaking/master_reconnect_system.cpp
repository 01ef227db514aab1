/*
 * Keeps at most one try scheduled: a connection error sets its time, Update makes it, and its
 * failure returns as the next error. Reaching the master server or a room resets the delay and the
 * count.
 */
#include "net/matchmaking/master_reconnect_system.h"

#include <algorithm>

#include "core/log/log.h"

namespace quarn {

MasterReconnectSystem::MasterReconnectSystem(IPhotonAdapter* adapter,
                                             const RoomReconnectSystem& rooms, const IClock& clock)
    : _adapter(adapter), _rooms(rooms), _clock(clock) {
  if (!adapter) return;
  _errors = adapter->ConnectionErrors().Subscribe([this](auto) { OnConnectionError(); });
  _states = adapter->StateChanges().Subscribe([this](NetworkState next) { OnStateChanged(next); });
}

void MasterReconnectSystem::Update() {
  if (!_nextTryMs || _clock.UptimeMs() < *_nextTryMs) return;
  // Cleared before the try, because OnConnectionError ignores errors while a time is set.
  _nextTryMs.reset();
  // A rejoin under way makes its own tries, and says so when it gives up.
  if (_rooms.IsStarted()) return;

  ++_tries;
  Log::Info("[Rooms] Trying the room service again, try {}", _tries);
  _adapter->ReconnectToMaster();  // a failure comes back as a connection error
}

void MasterReconnectSystem::OnConnectionError() {
  // Further errors during one wait count as the same failure, so the delay doubles once per wait.
  if (_nextTryMs) return;
  _nextTryMs = _clock.UptimeMs() + _delayMs;
  Log::Info("[Rooms] The room service can't be reached; trying again in {} ms", _delayMs);
  // The waits run 1000, 2000, 4000, 8000, 16000, then 30000 ms.
  _delayMs = std::min(_delayMs * 2, LongestDelayMs);
}

void MasterReconnectSystem::OnStateChanged(NetworkState state) {
  if (state != NetworkState::ConnectedToMasterServer && state != NetworkState::Joined) return;
  _nextTryMs.reset();
  _delayMs = FirstDelayMs;
  _tries = 0;
}

}  // namespace quarn
