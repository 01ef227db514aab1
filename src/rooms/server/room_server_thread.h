#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "rooms/server/room_server.h"

namespace quarn {

/// A room server on a thread of its own, for a process that hosts one beside its other work.
class RoomServerThread : Pinned {
 public:
  RoomServerThread() = default;
  ~RoomServerThread() { Stop(); }

  /// Listens, then services on the new thread. Throws `std::runtime_error` when it cannot listen;
  /// a running server is stopped first. A directory given is shared with other servers and
  /// outlives this one.
  void Start(RoomServerOptions options, RoomDirectory* directory = nullptr);

  /// Returns once the thread has ended and every connection is closed. Does nothing when stopped.
  void Stop();

  bool IsRunning() const { return _server != nullptr; }

  /// Empty while stopped.
  std::string ListenAddress() const { return _server ? _server->ListenAddress() : std::string(); }
  std::uint16_t Port() const { return _server ? _server->Port() : 0; }

  /// Null while stopped.
  const RoomServerCounts* Counts() const { return _server ? &_server->Counts() : nullptr; }

 private:
  std::unique_ptr<RoomServer> _server;
  std::atomic<bool> _stopping{false};
  std::thread _thread;
};

}  // namespace quarn
