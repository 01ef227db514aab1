#pragma once

#include <vector>

#include "net/adapters/photon_adapter.h"

// The connection to the room service, for the floors above. There may be no adapter.

namespace quarn {

/// Keeps the adapter's state as an observable value.
class NetworkObserverSystem : Pinned {
 public:
  explicit NetworkObserverSystem(const IPhotonAdapter* adapter) {
    if (!adapter) return;
    _changes = adapter->StateChanges().Subscribe([this](NetworkState next) { _state.Set(next); });
  }

  /// `Joined` until an adapter says otherwise: without one, records run as if in a room.
  const ReactiveProperty<NetworkState>& ReactiveNetworkState() const { return _state; }

 private:
  ReactiveProperty<NetworkState> _state{NetworkState::Joined};
  Subscription _changes;
};

/// Says when the service can't be reached, and tries again when the player asks.
class PhotonMasterServerConnectionSystem : Pinned {
 public:
  explicit PhotonMasterServerConnectionSystem(IPhotonAdapter* adapter) : _adapter(adapter) {}

  /// Adds a system with an `OnConnectionError()`, and an `OnConnectionRestored()` for when the
  /// device is back on the service.
  template <class System>
  void AddErrorHandler(System& system) {
    if (!_adapter) return;
    _handlers.push_back(
        _adapter->ConnectionErrors().Subscribe([&](auto) { system.OnConnectionError(); }));
    _handlers.push_back(_adapter->StateChanges().Subscribe([&](NetworkState state) {
      if (state == NetworkState::ConnectedToMasterServer) system.OnConnectionRestored();
    }));
  }

  void ConnectToMaster() {
    if (_adapter) _adapter->ReconnectToMaster();
  }

 private:
  IPhotonAdapter* _adapter;
  std::vector<Subscription> _handlers;
};

}  // namespace quarn
