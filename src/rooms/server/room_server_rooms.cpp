#include <algorithm>

#include <fmt/core.h>

#include "core/log/log.h"
#include "rooms/filter/lobby_filter.h"
#include "rooms/protocol/overloaded.h"
#include "rooms/server/room_server.h"

namespace quarn {
namespace {

// Actor numbers go out as one byte and are never reused: joins and leaves can't wrap them.
constexpr int MaxActor = 255;

}  // namespace

void RoomServer::Handle(std::uint32_t sessionId, RoomClientMessage& message) {
  Session& session = _sessions.at(sessionId);
  const bool greeted = !session.UserId.empty();
  const bool seated = !session.RoomName.empty();
  const auto outOfTurn = [&](std::string_view what) {
    Drop(sessionId, RoomDisconnectCause::OperationNotAllowedInCurrentState,
         fmt::format("{} out of turn", what));
  };
  std::visit(Overloaded{
                 [&](HelloMessage& m) {
                   if (greeted) return outOfTurn("hello");
                   if (m.Version != RoomLimits::ProtocolVersion) {
                     return Drop(sessionId, RoomDisconnectCause::ProtocolVersionMismatch,
                                 fmt::format("speaks version {}", m.Version));
                   }
                   session.UserId = std::move(m.UserId);
                   Send(session, WelcomeMessage{});
                 },
                 [&](CreateRoomMessage& m) {
                   if (!greeted || seated) return outOfTurn("create");
                   Create(session, m);
                 },
                 [&](JoinRoomMessage& m) {
                   if (!greeted || seated) return outOfTurn("join");
                   Join(session, m.Name);
                 },
                 [&](JoinRandomMessage& m) {
                   if (!greeted || seated) return outOfTurn("random join");
                   JoinRandom(session, m);
                 },
                 [&](RejoinMessage& m) {
                   if (!greeted || seated) return outOfTurn("rejoin");
                   Rejoin(session, m);
                 },
                 [&](LeaveMessage&) {
                   if (!seated) return outOfTurn("leave");
                   Leave(session);
                 },
                 [&](CloseRoomMessage&) {
                   if (!seated) return outOfTurn("close");
                   _rooms.at(session.RoomName).IsOpen = false;
                 },
                 [&](RaiseEventMessage& m) {
                   if (!seated) return outOfTurn("event");
                   Raise(session, m);
                 },
             },
             message);
}

void RoomServer::Create(Session& session, CreateRoomMessage& message) {
  if (_rooms.contains(message.Name)) {
    return Refuse(session, RoomOperation::Create, RoomReturnCode::GameIdAlreadyExists,
                  "A room of that name exists");
  }
  if (_rooms.size() >= _options.MaxRooms) {
    return Refuse(session, RoomOperation::Create, RoomReturnCode::ServerFull,
                  "The server holds as many rooms as it can");
  }
  Room& room = _rooms[message.Name];
  room.Name = message.Name;
  room.Options = std::move(message.Options);
  room.Sequence = _nextRoomSequence++;
  Send(session, RoomCreatedMessage{room.Name});
  AddSeat(session, room);
}

void RoomServer::Join(Session& session, const std::string& name) {
  const auto found = _rooms.find(name);
  if (found == _rooms.end()) {
    return Refuse(session, RoomOperation::Join, RoomReturnCode::GameDoesNotExist,
                  "No room of that name");
  }
  Room& room = found->second;
  const auto mine = std::ranges::find(room.Seats, session.UserId, &Seat::UserId);
  if (mine != room.Seats.end()) {
    // A seat is retaken with its secret only, never by a name that the opponent knows.
    return Refuse(session, RoomOperation::Join,
                  mine->SessionId ? RoomReturnCode::JoinFailedFoundActiveJoiner
                                  : RoomReturnCode::JoinFailedFoundInactiveJoiner,
                  "This user holds a seat in the room");
  }
  if (!room.IsOpen) {
    return Refuse(session, RoomOperation::Join, RoomReturnCode::GameClosed, "The room is closed");
  }
  if (std::ssize(room.Seats) >= room.Options.MaxPlayers) {
    return Refuse(session, RoomOperation::Join, RoomReturnCode::GameFull, "The room is full");
  }
  if (room.NextActor > MaxActor) {
    return Refuse(session, RoomOperation::Join, RoomReturnCode::GameClosed,
                  "The room has seated all the players it can");
  }
  AddSeat(session, room);
}

void RoomServer::JoinRandom(Session& session, const JoinRandomMessage& message) {
  std::string fault;
  const std::optional filter = LobbyFilter::Parse(message.Filter, fault);
  if (!filter) {
    Log::Info("[Rooms] {} searched with a bad filter: {}", session.UserId, fault);
    return Refuse(session, RoomOperation::JoinRandom, RoomReturnCode::InvalidOperation, fault);
  }
  for (const std::vector<FilterComparison>& chain : filter->Chains) {
    Room* best = nullptr;
    for (auto& [name, room] : _rooms) {
      const bool fits =
          room.IsOpen && room.Options.IsVisible && room.Options.Lobby == message.Lobby &&
          std::ssize(room.Seats) < room.Options.MaxPlayers &&
          std::ranges::find(room.Seats, session.UserId, &Seat::UserId) == room.Seats.end() &&
          LobbyFilter::Matches(chain, room.Options.Properties);
      if (fits && (!best || room.Sequence < best->Sequence)) best = &room;
    }
    if (best) return AddSeat(session, *best);
  }
  Refuse(session, RoomOperation::JoinRandom, RoomReturnCode::NoMatchFound, "No match found");
}

void RoomServer::Rejoin(Session& session, const RejoinMessage& message) {
  const auto found = _rooms.find(message.Name);
  if (found == _rooms.end()) {
    return Refuse(session, RoomOperation::Rejoin, RoomReturnCode::GameDoesNotExist,
                  "No room of that name");
  }
  Room& room = found->second;
  const auto seat = std::ranges::find_if(room.Seats, [&](const Seat& s) {
    return s.Secret == message.Secret && s.UserId == session.UserId;
  });
  if (seat == room.Seats.end()) {
    Log::Info("[Rooms] {} tried to rejoin {} without its seat's secret", session.UserId, room.Name);
    return Refuse(session, RoomOperation::Rejoin, RoomReturnCode::JoinFailedWithRejoinerNotFound,
                  "No seat of this user with that secret");
  }
  if (seat->SessionId != 0) {
    // The holder is back on a new connection before the server noticed the old one drop.
    const std::uint32_t old = seat->SessionId;
    seat->SessionId = 0;
    if (Session* stale = Find(old)) stale->RoomName.clear();
    Drop(old, RoomDisconnectCause::SeatTakenOver, "its seat was rejoined from elsewhere");
  }
  TakeSeat(session.Id, session, room, *seat);
}

void RoomServer::AddSeat(Session& session, Room& room) {
  room.Seats.push_back({room.NextActor++, session.UserId, NewSecret()});
  TakeSeat(session.Id, session, room, room.Seats.back());
}

void RoomServer::TakeSeat(std::uint32_t sessionId, Session& session, Room& room, Seat& seat) {
  seat.SessionId = sessionId;
  session.RoomName = room.Name;
  session.Actor = seat.Actor;

  JoinedMessage joined{room.Name, seat.Actor, seat.Secret, room.IsOpen, room.Options.MaxPlayers};
  for (const Seat& each : room.Seats) joined.Players.push_back(Player(each));
  Send(session, joined);
  for (std::size_t i = 0; i < room.Cache.Count(); ++i) SendBytes(*session.Peer, room.Cache[i]);
  SendToRoom(room, Encode(PlayerEnteredMessage{Player(seat)}), seat.Actor);
}

void RoomServer::Leave(Session& session) {
  Unseat(session, /*keepSeat=*/false);
  Send(session, LeftMessage{});
}

void RoomServer::Raise(Session& session, RaiseEventMessage& message) {
  Room& room = _rooms.at(session.RoomName);
  // The sender is stamped here: a client can't speak for another seat.
  std::vector<std::uint8_t>& bytes = _eventBytes;
  EncodeInto(EventMessage{message.Code, session.Actor, session.UserId, message.Payload}, bytes);
  if (message.IsCached) {
    if (room.Cache.Count() >= _options.CacheEventsPerRoom ||
        room.Cache.Bytes() + bytes.size() > _options.CacheBytesPerRoom) {
      Log::Info("[Rooms] The cache of room {} is full; an event of {} is refused", room.Name,
                session.UserId);
      return Send(session, EventRefusedMessage{RoomReturnCode::CacheFull});
    }
  }
  _counts.Relayed.fetch_add(1, std::memory_order_relaxed);
  SendToRoom(room, bytes, 0);
  if (message.IsCached) room.Cache.Add(bytes);
}

void RoomServer::Unseat(Session& session, bool keepSeat) {
  if (session.RoomName.empty()) return;
  const auto found = _rooms.find(session.RoomName);
  session.RoomName.clear();
  if (found == _rooms.end()) return;
  Room& room = found->second;
  const auto seat = std::ranges::find(room.Seats, session.Actor, &Seat::Actor);
  if (seat == room.Seats.end()) return;
  const bool staysInactive = keepSeat && room.Options.PlayerTtlMs > 0;
  RoomPlayer player = Player(*seat);
  player.IsActive = false;
  if (staysInactive) {
    seat->SessionId = 0;
    seat->ExpiresAt = Clock::now() + std::chrono::milliseconds(room.Options.PlayerTtlMs);
  } else {
    room.Seats.erase(seat);
  }
  SendToRoom(room, Encode(PlayerLeftMessage{player, staysInactive}), 0);
  if (room.Seats.empty()) _rooms.erase(found);
}

void RoomServer::ExpireSeats(Clock::time_point now) {
  for (auto room = _rooms.begin(); room != _rooms.end();) {
    std::vector<Seat>& seats = room->second.Seats;
    for (std::size_t i = 0; i < seats.size();) {
      if (seats[i].SessionId == 0 && seats[i].ExpiresAt <= now) {
        RoomPlayer player = Player(seats[i]);
        seats.erase(seats.begin() + static_cast<std::ptrdiff_t>(i));
        SendToRoom(room->second, Encode(PlayerLeftMessage{player, false}), 0);
      } else {
        ++i;
      }
    }
    room = seats.empty() ? _rooms.erase(room) : std::next(room);
  }
}

void RoomServer::Refuse(Session& session, RoomOperation operation, RoomReturnCode code,
                        std::string_view text) {
  Send(session, JoinFailedMessage{operation, code, std::string(text)});
}

void RoomServer::SendToRoom(const Room& room, std::span<const std::uint8_t> bytes,
                            int exceptActor) {
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  for (const Seat& seat : room.Seats) {
    if (seat.SessionId == 0 || seat.Actor == exceptActor) continue;
    if (const Session* session = Find(seat.SessionId)) enet_peer_send(session->Peer, 0, packet);
  }
  if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

RoomPlayer RoomServer::Player(const Seat& seat) {
  return {seat.Actor, seat.UserId, seat.SessionId != 0};
}

RoomSecret RoomServer::NewSecret() {
  RoomSecret secret;
  for (std::size_t i = 0; i < secret.size(); i += 4) {
    const std::uint32_t word = _entropy();
    for (std::size_t j = 0; j < 4; ++j) secret[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
  }
  return secret;
}

}  // namespace quarn
