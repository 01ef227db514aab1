#pragma once

#include <cstdint>
#include <string>

#include "rooms/server/room_server_thread.h"

namespace quarn {

/// This machine's room service, hosted on loopback by whichever copy of the game finds its port
/// free. The others connect to that copy, and one of them takes over when it goes away.
class LocalRoomHost : Pinned {
 public:
  explicit LocalRoomHost(std::uint16_t port) : _port(port) {}

  /// Hosts the service unless someone already listens on the port; gives the address to use.
  std::string Claim();

  bool IsHosting() const { return _server.IsRunning(); }

  /// Null while another copy hosts.
  const RoomServerCounts* Counts() const { return _server.Counts(); }

 private:
  std::uint16_t _port;  // 0 until hosting on a port the system picked
  RoomServerThread _server;
};

}  // namespace quarn
