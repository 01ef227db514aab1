#pragma once

#include <cstddef>
#include <cstdint>

namespace quarn {

/// The room protocol's bounds, checked where a message is decoded (docs/room-protocol.md).
struct RoomLimits {
  /// Bumped whenever a message changes shape; a client of another version is turned away.
  static constexpr std::uint16_t ProtocolVersion = 2;

  static constexpr std::size_t UserIdBytes = 64;
  static constexpr std::size_t RoomNameBytes = 64;
  static constexpr std::size_t LobbyBytes = 64;
  static constexpr std::size_t FilterBytes = 512;
  static constexpr std::size_t PropertyKeyBytes = 16;
  static constexpr std::size_t Properties = 8;
  static constexpr std::size_t EventBytes = std::size_t{64} * 1024;
  static constexpr std::size_t MessageBytes = EventBytes + 256;
  static constexpr int PlayersPerRoom = 4;
  static constexpr std::uint32_t PlayerTtlMs = 60'000;
  static constexpr std::size_t SecretBytes = 16;

  /// One ENet channel, so every message of a peer arrives in the order sent.
  static constexpr std::size_t Channels = 1;
};

}  // namespace quarn
