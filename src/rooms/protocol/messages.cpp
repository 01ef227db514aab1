/*
 * Converts the room protocol's messages to bytes and back. Encoding puts a kind byte first and
 * lets the type held by the variant select the `Write` overload for the body; decoding subtracts
 * the same base from the kind, switches on the result and reads the fields in the order `Write`
 * put them. The order of the variants' types, the `Write` overloads and the cases of the readers
 * therefore have to change together. Events also have a direct route through `EventStamp`,
 * `WriteEventMessage` and `ReadRaiseEvent`, which handles the same layout without building a
 * variant.
 */
#include "rooms/protocol/messages.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include <fmt/core.h>

#include "rooms/protocol/bytes.h"

namespace quarn {
namespace {

// A message's first byte is its kind: the index of its type in its variant, plus the base.
constexpr std::uint8_t ClientKindBase = 1;
// Client kinds run from 1 to 8 and server kinds from 64 to 73, so a message decoded for the wrong
// direction is refused as an unknown kind.
constexpr std::uint8_t ServerKindBase = 64;
// Applied when reading only: a longer failure text is written whole, and the receiver then refuses
// the message.
constexpr std::size_t FailureTextBytes = 128;

void Write(RoomByteWriter& out, const HelloMessage& m) {
  out.U16(m.Version);
  out.Text(m.UserId);
}
void Write(RoomByteWriter& out, const CreateRoomMessage& m) {
  out.Text(m.Name);
  out.U8(static_cast<std::uint8_t>(m.Options.MaxPlayers));
  out.U32(m.Options.PlayerTtlMs);
  out.U8(m.Options.IsVisible ? 1 : 0);
  out.Text(m.Options.Lobby);
  // The count fits its byte as long as the options respect `RoomLimits::Properties`, which the
  // reader enforces.
  out.U8(static_cast<std::uint8_t>(m.Options.Properties.size()));
  for (const RoomProperty& property : m.Options.Properties) {
    out.Text(property.Key);
    out.I64(property.Value);
  }
}
void Write(RoomByteWriter& out, const JoinRoomMessage& m) {
  out.Text(m.Name);
}
void Write(RoomByteWriter& out, const JoinRandomMessage& m) {
  out.Text(m.Lobby);
  out.Text(m.Filter);
}
void Write(RoomByteWriter& out, const RejoinMessage& m) {
  out.Text(m.Name);
  // The secret has no length in front; the reader fills a buffer of the same fixed size.
  out.Raw(m.Secret);
}
// A message without fields is its kind byte alone.
void Write(RoomByteWriter&, const LeaveMessage&) {}
void Write(RoomByteWriter&, const CloseRoomMessage&) {}
void Write(RoomByteWriter& out, const RaiseEventMessage& m) {
  out.U8(m.Code);
  out.U8(m.IsCached ? 1 : 0);
  out.Block(m.Payload);
}

// Shared by the joined, entered and left messages; `Player` reads the same three fields back.
void Write(RoomByteWriter& out, const RoomPlayer& player) {
  out.U8(static_cast<std::uint8_t>(player.ActorNumber));
  out.Text(player.UserId);
  out.U8(player.IsActive ? 1 : 0);
}
void Write(RoomByteWriter& out, const WelcomeMessage& m) {
  out.U16(m.Version);
}
void Write(RoomByteWriter& out, const RoomCreatedMessage& m) {
  out.Text(m.Name);
}
void Write(RoomByteWriter& out, const JoinedMessage& m) {
  out.Text(m.Name);
  out.U8(static_cast<std::uint8_t>(m.ActorNumber));
  out.Raw(m.Secret);
  out.U8(m.IsOpen ? 1 : 0);
  out.U8(static_cast<std::uint8_t>(m.MaxPlayers));
  out.U8(static_cast<std::uint8_t>(m.Players.size()));
  for (const RoomPlayer& player : m.Players) Write(out, player);
}
void Write(RoomByteWriter& out, const JoinFailedMessage& m) {
  out.U8(static_cast<std::uint8_t>(m.Operation));
  // A negative code travels as its two's complement bits: -2 goes out as 0xFFFE, and `Code` casts
  // it back.
  out.U16(static_cast<std::uint16_t>(m.Code));
  out.Text(m.Text);
}
void Write(RoomByteWriter& out, const PlayerEnteredMessage& m) {
  Write(out, m.Player);
}
void Write(RoomByteWriter& out, const PlayerLeftMessage& m) {
  Write(out, m.Player);
  out.U8(m.IsInactive ? 1 : 0);
}
void Write(RoomByteWriter& out, const EventMessage& m) {
  out.U8(m.Code);
  // This actor byte and the user id after it are the bytes that `EventStamp` prepares, so the two
  // layouts must stay equal.
  out.U8(static_cast<std::uint8_t>(m.SenderActor));
  out.Text(m.SenderUserId);
  out.Block(m.Payload);
}
void Write(RoomByteWriter&, const LeftMessage&) {}
void Write(RoomByteWriter& out, const EventRefusedMessage& m) {
  out.U16(static_cast<std::uint16_t>(m.Code));
}
void Write(RoomByteWriter& out, const MovedMessage& m) {
  out.U16(m.Port);
}

/// Bytes beyond an event's payload that any message takes.
constexpr std::size_t HeaderRoom = 128;

// These sizes only set how much the writer reserves. An estimate that is too low costs a
// reallocation, not a wrong message.
std::size_t PayloadSize(const RaiseEventMessage& m) {
  return m.Payload.size();
}
std::size_t PayloadSize(const EventMessage& m) {
  return m.Payload.size();
}
std::size_t PayloadSize(const JoinedMessage& m) {
  // A player takes at most 68 bytes: 1 for the actor, 2 for the id's length, 64 for the id and 1
  // for the flag.
  return m.Players.size() * 72;
}
// Catches the remaining types; the overloads above win for their own, being exact matches that are
// not templates.
std::size_t PayloadSize(const auto&) {
  return 0;
}

template <class Variant>
std::vector<std::uint8_t> EncodeVariant(const Variant& message, std::uint8_t base) {
  RoomByteWriter out(HeaderRoom +
                     std::visit([](const auto& m) { return PayloadSize(m); }, message));
  out.U8(static_cast<std::uint8_t>(base + message.index()));
  // A type in the variant without a `Write` overload stops the build here.
  std::visit([&](const auto& body) { Write(out, body); }, message);
  return out.Take();
}

std::string UserId(RoomByteReader& in) {
  return in.Text("user id", 1, RoomLimits::UserIdBytes);
}
std::string RoomName(RoomByteReader& in) {
  return in.Text("room name", 1, RoomLimits::RoomNameBytes);
}

int ActorNumber(RoomByteReader& in) {
  const int actor = in.U8();
  // A read past the end also gives 0, but its fault came first and is the one kept.
  if (actor < 1) in.Fail("actor number 0");
  return actor;
}

int MaxPlayers(RoomByteReader& in) {
  const int players = in.U8();
  if (players < 1 || players > RoomLimits::PlayersPerRoom) {
    in.Fail(fmt::format("a room of {} players", players));
  }
  return players;
}

RoomPlayer Player(RoomByteReader& in) {
  RoomPlayer player;
  player.ActorNumber = ActorNumber(in);
  player.UserId = UserId(in);
  player.IsActive = in.Flag("active flag");
  return player;
}

RoomReturnCode Code(RoomByteReader& in) {
  // Takes any 16-bit value, so an unfamiliar code does not make the message malformed.
  return static_cast<RoomReturnCode>(in.U16());
}

// Returns nothing only for an unknown kind. A bad field leaves its fault in `in` and a partly
// filled message comes back, which `DecodeWith` then drops.
std::optional<RoomClientMessage> ReadClient(RoomByteReader& in, std::uint8_t kind) {
  // The subtraction is done in int, so kind 0 becomes -1 and reaches the default instead of
  // wrapping.
  switch (kind - ClientKindBase) {
    case 0: {
      HelloMessage m;
      m.Version = in.U16();
      m.UserId = UserId(in);
      return m;
    }
    case 1: {
      CreateRoomMessage m;
      m.Name = RoomName(in);
      m.Options.MaxPlayers = MaxPlayers(in);
      m.Options.PlayerTtlMs = in.U32();
      if (m.Options.PlayerTtlMs > RoomLimits::PlayerTtlMs) in.Fail("time-to-live over its limit");
      m.Options.IsVisible = in.Flag("visible flag");
      m.Options.Lobby = in.Text("lobby", 0, RoomLimits::LobbyBytes);
      const std::size_t count = in.U8();
      if (count > RoomLimits::Properties) in.Fail(fmt::format("{} room properties", count));
      // Testing `Ok` on each turn keeps a count over the limit from adding anything, and ends the
      // loop at the first bad property.
      for (std::size_t i = 0; i < count && in.Ok(); ++i) {
        RoomProperty property;
        property.Key = in.Text("property key", 1, RoomLimits::PropertyKeyBytes);
        property.Value = in.I64();
        m.Options.Properties.push_back(std::move(property));
      }
      return m;
    }
    case 2:
      return JoinRoomMessage{RoomName(in)};
    case 3: {
      JoinRandomMessage m;
      m.Lobby = in.Text("lobby", 0, RoomLimits::LobbyBytes);
      m.Filter = in.Text("filter", 0, RoomLimits::FilterBytes);
      return m;
    }
    case 4: {
      RejoinMessage m;
      m.Name = RoomName(in);
      in.Raw(m.Secret);
      return m;
    }
    case 5:
      return LeaveMessage{};
    case 6:
      return CloseRoomMessage{};
    case 7: {
      RaiseEventMessage m;
      m.Code = in.U8();
      m.IsCached = in.Flag("cached flag");
      // `Block` returns a view into the received bytes, so those must stay alive while the payload
      // is in use.
      m.Payload = in.Block("event", RoomLimits::EventBytes);
      return m;
    }
    default:
      return std::nullopt;
  }
}

std::optional<RoomServerMessage> ReadServer(RoomByteReader& in, std::uint8_t kind) {
  switch (kind - ServerKindBase) {
    case 0:
      return WelcomeMessage{in.U16()};
    case 1:
      return RoomCreatedMessage{RoomName(in)};
    case 2: {
      JoinedMessage m;
      m.Name = RoomName(in);
      m.ActorNumber = ActorNumber(in);
      in.Raw(m.Secret);
      m.IsOpen = in.Flag("open flag");
      m.MaxPlayers = MaxPlayers(in);
      const std::size_t count = in.U8();
      // The seats must be read before the players, since they bound the count; `MaxPlayers` has
      // already limited them to 4.
      if (count > static_cast<std::size_t>(m.MaxPlayers)) in.Fail("more players than seats");
      for (std::size_t i = 0; i < count && in.Ok(); ++i) m.Players.push_back(Player(in));
      return m;
    }
    case 3: {
      JoinFailedMessage m;
      const std::uint8_t operation = in.U8();
      // 1 to 4 are the enumerators of `RoomOperation`; another number faults the message, so its
      // cast value never leaves the decoder.
      if (operation < 1 || operation > 4) in.Fail("unknown operation");
      m.Operation = static_cast<RoomOperation>(operation);
      m.Code = Code(in);
      m.Text = in.Text("failure text", 0, FailureTextBytes);
      return m;
    }
    case 4:
      return PlayerEnteredMessage{Player(in)};
    case 5: {
      PlayerLeftMessage m;
      m.Player = Player(in);
      m.IsInactive = in.Flag("inactive flag");
      return m;
    }
    case 6: {
      EventMessage m;
      m.Code = in.U8();
      m.SenderActor = ActorNumber(in);
      m.SenderUserId = UserId(in);
      m.Payload = in.Block("event", RoomLimits::EventBytes);
      return m;
    }
    case 7:
      return LeftMessage{};
    case 8:
      return EventRefusedMessage{Code(in)};
    case 9: {
      const std::uint16_t port = in.U16();
      if (port == 0) in.Fail("moved to port 0");
      return MovedMessage{port};
    }
    default:
      return std::nullopt;
  }
}

template <class Message, class Read>
RoomDecoded<Message> DecodeWith(std::span<const std::uint8_t> bytes, Read read) {
  // Refuses an oversized message by its length alone, before reading a byte of it.
  if (bytes.size() > RoomLimits::MessageBytes) {
    return {std::nullopt, fmt::format("a message of {} bytes", bytes.size())};
  }
  RoomByteReader in(bytes);
  const std::uint8_t kind = in.U8();
  // Nothing was read before the kind, so a fault at this point can only mean that there were no
  // bytes.
  if (!in.Ok()) return {std::nullopt, "an empty message"};
  std::optional<Message> message = read(in, kind);
  // Comes before `End`, so that an unknown kind is reported as such and not as trailing bytes.
  if (!message) return {std::nullopt, fmt::format("unknown message kind {}", kind)};
  // Also catches a body longer than its kind calls for, such as a leave message of two bytes.
  in.End();
  if (!in.Ok()) return {std::nullopt, fmt::format("message kind {}: {}", kind, in.Fault())};
  return {std::move(message), {}};
}

}  // namespace

std::vector<std::uint8_t> Encode(const RoomClientMessage& message) {
  return EncodeVariant(message, ClientKindBase);
}

std::vector<std::uint8_t> Encode(const RoomServerMessage& message) {
  return EncodeVariant(message, ServerKindBase);
}

EventStamp::EventStamp(int actor, std::string_view userId) {
  // As `Write` lays out an event's sender: the actor's byte, then the id as a text.
  const std::size_t length = std::min(userId.size(), RoomLimits::UserIdBytes);
  // Actor 2 with the id "ann" gives 02 03 00 61 6E 6E, a stamp of 6 bytes. An id over the limit is
  // cut to 64 bytes, so a stamp never exceeds 67.
  _bytes[0] = static_cast<std::uint8_t>(actor);
  _bytes[1] = static_cast<std::uint8_t>(length);
  _bytes[2] = static_cast<std::uint8_t>(length >> 8);
  std::memcpy(_bytes.data() + 3, userId.data(), length);
  _size = 3 + length;
}

std::size_t EventMessageBytes(const EventStamp& sender, std::size_t payloadBytes) {
  // Kind and code, the stamp, the payload's u32 length and the payload: a 6-byte stamp with 10
  // bytes of payload makes 2 + 6 + 4 + 10 = 22.
  return 2 + sender.Bytes().size() + 4 + payloadBytes;
}

// `out` must hold at least `EventMessageBytes` for this sender and payload, since the bytes go
// through a bare pointer. The result equals what `Encode` gives for the same event.
void WriteEventMessage(std::span<std::uint8_t> out, std::uint8_t code, const EventStamp& sender,
                       std::span<const std::uint8_t> payload) {
  constexpr std::size_t index = 6;
  // Ties the number to the variant: moving `EventMessage` breaks the build instead of sending
  // events under another kind.
  static_assert(std::is_same_v<std::variant_alternative_t<index, RoomServerMessage>, EventMessage>);
  constexpr auto kind = static_cast<std::uint8_t>(ServerKindBase + index);
  std::uint8_t* at = out.data();
  *at++ = kind;
  *at++ = code;
  std::memcpy(at, sender.Bytes().data(), sender.Bytes().size());
  at += sender.Bytes().size();
  const auto length = static_cast<std::uint32_t>(payload.size());
  for (int shift = 0; shift < 32; shift += 8) *at++ = static_cast<std::uint8_t>(length >> shift);
  // An empty span may have a null pointer, which memcpy does not allow even for zero bytes.
  if (!payload.empty()) std::memcpy(at, payload.data(), payload.size());
}

RoomDecoded<RoomClientMessage> DecodeClientMessage(std::span<const std::uint8_t> bytes) {
  return DecodeWith<RoomClientMessage>(bytes, ReadClient);
}

// A shortcut for the one message kind it knows. Nothing comes back for other kinds and for
// malformed events alike, without a reason; `DecodeClientMessage` tells the two apart and names
// the fault.
std::optional<RaiseEventMessage> ReadRaiseEvent(std::span<const std::uint8_t> bytes) {
  // As `ReadClient` reads it: kind, code, the cached flag, then the payload's u32 length and the
  // payload, which ends the message.
  constexpr std::size_t index = 7;
  static_assert(
      std::is_same_v<std::variant_alternative_t<index, RoomClientMessage>, RaiseEventMessage>);
  constexpr std::size_t header = 7;
  // The size is tested first, so the fixed offsets below stay inside the message and `bytes.size()
  // - header` cannot wrap.
  if (bytes.size() < header || bytes[0] != ClientKindBase + index || bytes[2] > 1) return {};
  std::uint32_t length = 0;
  for (int i = 0; i < 4; ++i) length |= std::uint32_t{bytes[3 + i]} << (8 * i);
  // Equality refuses truncated and trailing bytes in one test: a 12-byte message has to state a
  // length of 5.
  if (length > RoomLimits::EventBytes || length != bytes.size() - header) return {};
  // The payload is a view into `bytes`, with the same lifetime as in the full decoder.
  return RaiseEventMessage{bytes[1], bytes[2] == 1, bytes.subspan(header)};
}

RoomDecoded<RoomServerMessage> DecodeServerMessage(std::span<const std::uint8_t> bytes) {
  return DecodeWith<RoomServerMessage>(bytes, ReadServer);
}

}  // namespace quarn
