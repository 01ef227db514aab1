#pragma once

#include <cstdint>
#include <string>

namespace quarn {

/// Where the game finds its room service.
struct RoomServiceSettings {
  /// The port of this machine's own room service, documented in docs/room-protocol.md.
  static constexpr std::uint16_t DefaultPort = 27650;

  std::string Server;  // "HOST:PORT" of a server to use; empty: this machine's own
  std::uint16_t LocalPort = DefaultPort;  // of this machine's own; 0 hosts one on any free port
  // Real ms of silence after which a connection, or an attempt at one, counts as lost.
  int DisconnectTimeoutMs = 5000;
};

}  // namespace quarn
