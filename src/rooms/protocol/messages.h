#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "rooms/protocol/codes.h"
#include "rooms/protocol/limits.h"

namespace quarn {

/// What retakes a seat: given to its holder alone on joining, since user ids are no secret.
using RoomSecret = std::array<std::uint8_t, RoomLimits::SecretBytes>;

/// One integer a random search can filter on.
struct RoomProperty {
  std::string Key;
  std::int64_t Value = 0;

  bool operator==(const RoomProperty&) const = default;
};

/// How a new room behaves.
struct RoomOptions {
  int MaxPlayers = 2;
  std::uint32_t PlayerTtlMs = 10'000;  // how long a dropped player's seat is kept
  bool IsVisible = true;               // false: found by its exact name only
  std::string Lobby;                   // empty: the default lobby
  std::vector<RoomProperty> Properties;

  bool operator==(const RoomOptions&) const = default;
};

/// A seat of a room, as its players see it.
struct RoomPlayer {
  int ActorNumber = 0;
  std::string UserId;
  bool IsActive = true;

  bool operator==(const RoomPlayer&) const = default;
};

// Client to server.

/// The first message of a connection.
struct HelloMessage {
  std::uint16_t Version = RoomLimits::ProtocolVersion;
  std::string UserId;
};
struct CreateRoomMessage {
  std::string Name;
  RoomOptions Options;
};
struct JoinRoomMessage {
  std::string Name;
};
struct JoinRandomMessage {
  std::string Lobby;
  std::string Filter;  // the chained lobby filter, see lobby_filter.h
};
struct RejoinMessage {
  std::string Name;
  RoomSecret Secret{};
};
struct LeaveMessage {};
struct CloseRoomMessage {};
struct RaiseEventMessage {
  std::uint8_t Code = 0;
  bool IsCached = true;  // kept in the room and replayed to whoever joins or rejoins later
  std::span<const std::uint8_t> Payload;  // decoded: a view of the received bytes
};

using RoomClientMessage =
    std::variant<HelloMessage, CreateRoomMessage, JoinRoomMessage, JoinRandomMessage, RejoinMessage,
                 LeaveMessage, CloseRoomMessage, RaiseEventMessage>;

// Server to client.

struct WelcomeMessage {
  std::uint16_t Version = RoomLimits::ProtocolVersion;
};
struct RoomCreatedMessage {
  std::string Name;
};
/// Entering a room; the room's cached events follow it.
struct JoinedMessage {
  std::string Name;
  int ActorNumber = 0;
  RoomSecret Secret{};
  bool IsOpen = true;
  int MaxPlayers = 2;
  std::vector<RoomPlayer> Players;  // every seat, this one included
};
struct JoinFailedMessage {
  RoomOperation Operation = RoomOperation::Join;
  RoomReturnCode Code = RoomReturnCode::Ok;
  std::string Text;
};
struct PlayerEnteredMessage {
  RoomPlayer Player;
};
struct PlayerLeftMessage {
  RoomPlayer Player;  // IsActive false; still seated while the time-to-live runs
  bool IsInactive = false;
};
/// A relayed event; the server stamps the sender.
struct EventMessage {
  std::uint8_t Code = 0;
  int SenderActor = 0;
  std::string SenderUserId;
  std::span<const std::uint8_t> Payload;  // decoded: a view of the received bytes
};
struct LeftMessage {};
/// An event the room would not take (its cache is full); nobody received it.
struct EventRefusedMessage {
  RoomReturnCode Code = RoomReturnCode::Ok;
};
/// The answer to a create, join, random join or rejoin that another server of the same process
/// takes: the room is held there, or that one has more space for a new room. The client asks the
/// same of the server on this port, at the same host, over a connection of its own.
struct MovedMessage {
  std::uint16_t Port = 0;
};

using RoomServerMessage =
    std::variant<WelcomeMessage, RoomCreatedMessage, JoinedMessage, JoinFailedMessage,
                 PlayerEnteredMessage, PlayerLeftMessage, EventMessage, LeftMessage,
                 EventRefusedMessage, MovedMessage>;

std::vector<std::uint8_t> Encode(const RoomClientMessage& message);
std::vector<std::uint8_t> Encode(const RoomServerMessage& message);

/// A relayed event's sender as the event carries it: its actor number and user id, written once
/// per seat rather than once per event.
class EventStamp {
 public:
  EventStamp() = default;
  EventStamp(int actor, std::string_view userId);

  std::span<const std::uint8_t> Bytes() const { return {_bytes.data(), _size}; }

 private:
  std::array<std::uint8_t, 3 + RoomLimits::UserIdBytes> _bytes{};
  std::size_t _size = 0;
};

/// The size of the encoded `EventMessage` of this sender and payload.
std::size_t EventMessageBytes(const EventStamp& sender, std::size_t payloadBytes);
/// Writes the `EventMessage` of this sender, code and payload into `out`, which holds exactly
/// `EventMessageBytes` bytes: the same bytes as `Encode`, without building the message.
void WriteEventMessage(std::span<std::uint8_t> out, std::uint8_t code, const EventStamp& sender,
                       std::span<const std::uint8_t> payload);

/// A decoded message, or what was wrong with the bytes.
template <class Message>
struct RoomDecoded {
  std::optional<Message> Value;
  std::string Fault;
};

RoomDecoded<RoomClientMessage> DecodeClientMessage(std::span<const std::uint8_t> bytes);
/// A well-formed `RaiseEventMessage`, read without building the general message: what a relay
/// reads for every event. Nothing for any other bytes, which `DecodeClientMessage` then reads (a
/// malformed raise, with the fault it gives).
std::optional<RaiseEventMessage> ReadRaiseEvent(std::span<const std::uint8_t> bytes);
RoomDecoded<RoomServerMessage> DecodeServerMessage(std::span<const std::uint8_t> bytes);

}  // namespace quarn
