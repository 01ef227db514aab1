/*
 * Carries out what clients ask of a room server: Handle checks that a message fits the
 * connection's state, then passes it to the operation that creates, joins, rejoins, leaves or
 * relays. Rooms live in this server's map, while the directory shared between servers says who
 * holds a name and which rooms can be searched. A name held elsewhere ends in Move, a refusal in
 * Refuse or Miss, and a seat won in TakeSeat. Changes to a room's seats or openness are followed
 * by Relist, since random joins trust the listing.
 */
#include <algorithm>
#include <utility>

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

void RoomServer::Handle(std::uint32_t connectionId, RoomClientMessage& message) {
  Connection& connection = _connections.at(connectionId);
  // The user id doubles as the mark of a finished hello, and InRoom as the mark of a held seat.
  // Creating, joining and rejoining need the first without the second; leaving, closing and
  // raising events need a seat.
  const bool greeted = !connection.UserId.empty();
  const bool seated = connection.InRoom != nullptr;
  const auto outOfTurn = [&](std::string_view what) {
    Drop(connectionId, RoomDisconnectCause::OperationNotAllowedInCurrentState,
         fmt::format("{} out of turn", what));
  };
  std::visit(Overloaded{
                 [&](HelloMessage& m) {
                   if (greeted) return outOfTurn("hello");
                   if (m.Version != RoomLimits::ProtocolVersion) {
                     return Drop(connectionId, RoomDisconnectCause::ProtocolVersionMismatch,
                                 fmt::format("speaks version {}", m.Version));
                   }
                   connection.UserId = std::move(m.UserId);
                   Send(connection, WelcomeMessage{});
                 },
                 [&](CreateRoomMessage& m) {
                   if (!greeted || seated) return outOfTurn("create");
                   Create(connection, m);
                 },
                 [&](JoinRoomMessage& m) {
                   if (!greeted || seated) return outOfTurn("join");
                   Join(connection, m.Name);
                 },
                 [&](JoinRandomMessage& m) {
                   if (!greeted || seated) return outOfTurn("random join");
                   JoinRandom(connection, m);
                 },
                 [&](RejoinMessage& m) {
                   if (!greeted || seated) return outOfTurn("rejoin");
                   Rejoin(connection, m);
                 },
                 [&](LeaveMessage&) {
                   if (!seated) return outOfTurn("leave");
                   Leave(connection);
                 },
                 [&](CloseRoomMessage&) {
                   if (!seated) return outOfTurn("close");
                   // Closing only keeps newcomers out. Those seated play on, and an absent player
                   // can still come back, because Rejoin doesn't look at IsOpen.
                   connection.InRoom->IsOpen = false;
                   Relist(*connection.InRoom);
                 },
                 [&](RaiseEventMessage& m) {
                   if (!seated) return outOfTurn("event");
                   Raise(connection, m);
                 },
             },
             message);
}

void RoomServer::Create(Connection& connection, CreateRoomMessage& message) {
  // A name in use is as telling as a room found: it costs a miss too.
  if (!MayTryNames(connection, RoomOperation::Create)) return;
  const auto nameInUse = [&] {
    Miss(connection, RoomOperation::Create, RoomReturnCode::GameIdAlreadyExists,
         "A room of that name exists");
  };
  if (_directory->Holder(message.Name)) return nameInUse();
  // The server for a new room may be another one, and then nothing is made here: the client is
  // only told that server's port. A lack of space says nothing about names, so it is refused
  // without costing a miss.
  const std::optional<std::size_t> home = _directory->ServerForNewRoom(_serverNumber);
  if (!home) {
    return Refuse(connection, RoomOperation::Create, RoomReturnCode::ServerFull,
                  "The server holds as many rooms as it can");
  }
  if (*home != _serverNumber) return Move(connection, *home);
  if (!MayTakeSeat(connection, RoomOperation::Create)) return;
  // Claim settles who gets the name; the Holder check above is only an early answer. It comes
  // after every other check, as a refusal past this point would leave a name claimed with no room
  // behind it.
  const std::optional<std::uint64_t> sequence = _directory->Claim(message.Name, _serverNumber);
  if (!sequence) return nameInUse();  // another server's client took it just now
  // Connections keep plain pointers to their room. A std::map leaves its elements in place as
  // others come and go, which a container that moves them would not.
  Room& room = _rooms[message.Name];
  room.Name = message.Name;
  room.Options = std::move(message.Options);
  room.Sequence = *sequence;
  room.CreatedAt = Clock::now();
  Send(connection, RoomCreatedMessage{room.Name});
  AddSeat(connection, room);
}

void RoomServer::Join(Connection& connection, const std::string& name) {
  if (!MayTryNames(connection, RoomOperation::Join)) return;
  // No holder, or this server as holder, both lead to the local map, which then decides whether
  // the room exists.
  const std::optional<std::size_t> holder = _directory->Holder(name);
  if (holder && *holder != _serverNumber) return Move(connection, *holder);
  const auto found = _rooms.find(name);
  if (found == _rooms.end()) {
    return Miss(connection, RoomOperation::Join, RoomReturnCode::GameDoesNotExist,
                "No room of that name");
  }
  Room& room = found->second;
  const auto mine = std::ranges::find(room.Seats, connection.UserId, &Seat::UserId);
  if (mine != room.Seats.end()) {
    // A seat is retaken with its secret only, never by a name that the opponent knows.
    return Miss(connection, RoomOperation::Join,
                mine->ConnectionId ? RoomReturnCode::JoinFailedFoundActiveJoiner
                                   : RoomReturnCode::JoinFailedFoundInactiveJoiner,
                "This user holds a seat in the room");
  }
  if (!room.IsOpen) {
    return Miss(connection, RoomOperation::Join, RoomReturnCode::GameClosed, "The room is closed");
  }
  // Seats of absent players count as well: with MaxPlayers at 2, one connected and one absent
  // player make the room full.
  if (std::ssize(room.Seats) >= room.Options.MaxPlayers) {
    return Miss(connection, RoomOperation::Join, RoomReturnCode::GameFull, "The room is full");
  }
  // Actor 255 is the last to be seated: AddSeat then leaves NextActor at 256, and the room takes
  // nobody new however many seats have come free.
  if (room.NextActor > MaxActor) {
    return Miss(connection, RoomOperation::Join, RoomReturnCode::GameClosed,
                "The room has seated all the players it can");
  }
  if (!MayTakeSeat(connection, RoomOperation::Join)) return;
  AddSeat(connection, room);
}

// Seats the player in a room found by lobby and filter. No name is tried, so misses are neither
// checked nor spent, and a fruitless search costs none.
void RoomServer::JoinRandom(Connection& connection, const JoinRandomMessage& message) {
  std::string fault;
  const std::optional filter = LobbyFilter::Parse(message.Filter, fault);
  if (!filter) {
    Log::Info("[Rooms] {} searched with a bad filter: {}", connection.UserId, fault);
    return Refuse(connection, RoomOperation::JoinRandom, RoomReturnCode::InvalidOperation, fault);
  }
  if (!MayTakeSeat(connection, RoomOperation::JoinRandom)) return;
  const std::optional<RoomDirectory::Place> found =
      _directory->Search(message.Lobby, *filter, connection.UserId);
  if (found && found->Server != _serverNumber) return Move(connection, found->Server);
  // This server's listings are its own, and change on this thread alone.
  const auto room = found ? _rooms.find(found->Name) : _rooms.end();
  if (room == _rooms.end()) {
    return Refuse(connection, RoomOperation::JoinRandom, RoomReturnCode::NoMatchFound,
                  "No match found");
  }
  // Openness and free seats aren't checked again here, so the listing must already reflect each
  // change to them.
  AddSeat(connection, room->second);
}

void RoomServer::Rejoin(Connection& connection, const RejoinMessage& message) {
  if (!MayTryNames(connection, RoomOperation::Rejoin)) return;
  const std::optional<std::size_t> holder = _directory->Holder(message.Name);
  if (holder && *holder != _serverNumber) return Move(connection, *holder);
  const auto found = _rooms.find(message.Name);
  if (found == _rooms.end()) {
    return Miss(connection, RoomOperation::Rejoin, RoomReturnCode::GameDoesNotExist,
                "No room of that name");
  }
  Room& room = found->second;
  // The user id and the secret must both match. A wrong secret and a user without a seat get the
  // same answer.
  const auto seat = std::ranges::find_if(room.Seats, [&](const Seat& s) {
    return s.Secret == message.Secret && s.UserId == connection.UserId;
  });
  if (seat == room.Seats.end()) {
    Log::Info("[Rooms] {} tried to rejoin {} without its seat's secret", connection.UserId,
              room.Name);
    return Miss(connection, RoomOperation::Rejoin, RoomReturnCode::JoinFailedWithRejoinerNotFound,
                "No seat of this user with that secret");
  }
  if (seat->Address != connection.Address) {
    // Back from another network: the seat now counts against the address it came from.
    if (!MayTakeSeat(connection, RoomOperation::Rejoin)) return;
    ReleaseAddress(seat->Address, 0, 1);
    seat->Address = connection.Address;
    ++_addresses.at(connection.Address).Seats;
  }
  if (seat->ConnectionId != 0) {
    // The holder is back on a new connection before the server noticed the old one drop.
    const std::uint32_t old = seat->ConnectionId;
    // The seat is detached from both sides before the old connection is dropped. With InRoom null,
    // an Unseat of that connection returns at once; otherwise it would find the seat by its actor
    // number and take it from the player who has just come back.
    seat->ConnectionId = 0;
    seat->Peer = nullptr;
    if (Connection* stale = Find(old)) stale->InRoom = nullptr;
    Drop(old, RoomDisconnectCause::SeatTakenOver, "its seat was rejoined from elsewhere");
  }
  TakeSeat(connection.Id, connection, room, *seat);
}

// Adds a seat without checking any limit: callers have already passed MayTakeSeat and made sure
// the room can take a player. The push may move the other seats in memory, which is why a
// connection remembers its actor number and not a pointer to its seat.
void RoomServer::AddSeat(Connection& connection, Room& room) {
  room.Seats.push_back({room.NextActor++, connection.UserId, NewSecret(), connection.Address});
  ++_addresses.at(connection.Address).Seats;
  Relist(room);
  TakeSeat(connection.Id, connection, room, room.Seats.back());
}

// Binds a new or retaken seat to a connection and brings the player up to date: first the room and
// its players, then the cached events, and last the news of the arrival to the others.
void RoomServer::TakeSeat(std::uint32_t connectionId, Connection& connection, Room& room,
                          Seat& seat) {
  // Set before the player list is built, because Player reads it to tell who is active; the
  // newcomer would otherwise be listed as absent.
  seat.ConnectionId = connectionId;
  seat.Peer = connection.Peer;
  connection.InRoom = &room;
  connection.Actor = seat.Actor;
  // Built once for each seating and reused by Raise for every event this player sends.
  connection.Stamp = EventStamp(seat.Actor, connection.UserId);

  JoinedMessage joined{room.Name, seat.Actor, seat.Secret, room.IsOpen, room.Options.MaxPlayers};
  for (const Seat& each : room.Seats) joined.Players.push_back(Player(each));
  Send(connection, joined);
  room.Cache.ForEach(
      [&](std::span<const std::uint8_t> event) { SendBytes(*connection.Peer, event); });
  SendToRoom(room, Encode(PlayerEnteredMessage{Player(seat)}), seat.Actor);
}

void RoomServer::Leave(Connection& connection) {
  // Gives the seat up for good, even in a room that keeps seats for absent players. The room may
  // be gone after this call, so only the connection is used below.
  Unseat(connection, /*keepSeat=*/false);
  Send(connection, LeftMessage{});
}

void RoomServer::Raise(Connection& connection, RaiseEventMessage& message) {
  Room& room = *connection.InRoom;
  const std::size_t bytes = EventMessageBytes(connection.Stamp, message.Payload.size());
  if (message.IsCached) {
    // An event may fill the cache exactly: with 900 bytes held and a limit of 1000, one of 100
    // fits and one of 101 doesn't. A refused event isn't relayed either, so present players never
    // see something that later ones would miss.
    if (room.Cache.Count() >= _options.CacheEventsPerRoom ||
        room.Cache.Bytes() + bytes > _options.CacheBytesPerRoom) {
      // The flag only limits the log to one line a room; the limits themselves are tested afresh
      // for each cached event.
      if (!std::exchange(room.IsCacheFull, true)) {
        Log::Info("[Rooms] The cache of room {} is full; its events are refused from now on",
                  room.Name);
      }
      return Send(connection, EventRefusedMessage{RoomReturnCode::CacheFull});
    }
  }
  // The sender is stamped here: a client can't speak for another seat. The event is written
  // straight into the one packet that every player of the room is sent, and the cache copies it.
  ENetPacket* packet = enet_packet_create(nullptr, bytes, ENET_PACKET_FLAG_RELIABLE);
  if (!packet) return;
  const std::span<std::uint8_t> event{packet->data, bytes};
  WriteEventMessage(event, message.Code, connection.Stamp, message.Payload);
  _counts.Relayed.fetch_add(1, std::memory_order_relaxed);
  // Must come before the send, which may destroy the packet that this span points into.
  if (message.IsCached) room.Cache.Add(event);
  // Actor 0 stands for no exception, so the sender gets its own event back too. No seat may
  // therefore be numbered 0.
  SendToRoom(room, packet, 0);
}

// Takes a connection out of its room, keeping the seat for a while if asked and if the room allows
// it. A PlayerTtlMs of 60000 holds it for a minute, 0 frees it at once. A second call finds InRoom
// null and does nothing.
void RoomServer::Unseat(Connection& connection, bool keepSeat) {
  if (!connection.InRoom) return;
  Room& room = *std::exchange(connection.InRoom, nullptr);
  const auto seat = std::ranges::find(room.Seats, connection.Actor, &Seat::Actor);
  if (seat == room.Seats.end()) return;
  const bool staysInactive = keepSeat && room.Options.PlayerTtlMs > 0;
  // Copied while the seat still exists, since RemoveSeat erases it. The seat still names its
  // connection here, so the copy is marked inactive by hand.
  RoomPlayer player = Player(*seat);
  player.IsActive = false;
  if (staysInactive) {
    seat->ConnectionId = 0;
    seat->Peer = nullptr;
    seat->ExpiresAt = Clock::now() + std::chrono::milliseconds(room.Options.PlayerTtlMs);
  } else {
    RemoveSeat(room, seat);
  }
  SendToRoom(room, Encode(PlayerLeftMessage{player, staysInactive}), 0);
  // A kept seat still counts, so a room with only absent players lives on until ExpireSeats
  // removes the last of them. The room reference is dead after this.
  if (room.Seats.empty()) RemoveRoom(_rooms.find(room.Name));
}

void RoomServer::ExpireSeats(Clock::time_point now) {
  for (auto room = _rooms.begin(); room != _rooms.end();) {
    // A room open for too long is closed to newcomers, not removed.
    if (room->second.IsOpen && now - room->second.CreatedAt >= _options.OpenRoomLifetime) {
      room->second.IsOpen = false;
      Relist(room->second);
    }
    std::vector<Seat>& seats = room->second.Seats;
    for (std::size_t i = 0; i < seats.size();) {
      // The connection is tested as well as the time, because a retaken seat still carries the
      // expiry of its last absence.
      if (seats[i].ConnectionId == 0 && seats[i].ExpiresAt <= now) {
        RoomPlayer player = Player(seats[i]);
        // Erasing moves the next seat into position i, so the index stays: with the second of
        // three seats gone, the third is looked at next in its place.
        RemoveSeat(room->second, seats.begin() + static_cast<std::ptrdiff_t>(i));
        SendToRoom(room->second, Encode(PlayerLeftMessage{player, false}), 0);
      } else {
        ++i;
      }
    }
    room = seats.empty() ? RemoveRoom(room) : std::next(room);
  }
}

void RoomServer::Refuse(Connection& connection, RoomOperation operation, RoomReturnCode code,
                        std::string_view text) {
  Send(connection, JoinFailedMessage{operation, code, std::string(text)});
}

// Refuses an attempt by name and charges it to both the connection and its address. The address's
// count is kept in the directory, so being sent on to another server of the group doesn't renew
// it.
void RoomServer::Miss(Connection& connection, RoomOperation operation, RoomReturnCode code,
                      std::string_view text) {
  connection.Misses.Spend();
  _directory->Miss(connection.Address);
  Refuse(connection, operation, code, text);
}

// Only asks whether misses are left; Miss spends them. A successful join is thus free, and being
// turned away here costs nothing more, so waiting is enough to get another try.
bool RoomServer::MayTryNames(Connection& connection, RoomOperation operation) {
  const Clock::time_point now = Clock::now();
  // Both are refilled: the address's grows back while this connection waits too.
  const bool own = connection.Misses.HasLeft(_options.MissesPerConnection, now);
  const bool address = _directory->MayMiss(connection.Address, _options.MissesPerAddress, now);
  if (own && address) return true;
  if (!connection.RanOutOfMisses) {
    connection.RanOutOfMisses = true;
    Log::Info("[Rooms] {} ({}) was refused by name too often; it waits", connection.UserId,
              FormatEndpoint(connection.Peer->address));
  }
  Refuse(connection, operation, RoomReturnCode::TooManyMisses,
         "Refused by name too often; try again later");
  return false;
}

bool RoomServer::MayTakeSeat(Connection& connection, RoomOperation operation) {
  // Absent players' seats count until they are removed. With a limit of 4, an address holding 3
  // may take one more, and one holding 4 may not.
  if (_addresses.at(connection.Address).Seats < _options.SeatsPerAddress) return true;
  Refuse(connection, operation, RoomReturnCode::AddressFull,
         "This address holds as many seats as it may");
  return false;
}

// Gives the seat back to its address before the erase ends the iterator, then relists the room
// with the place free. An empty room is left for the caller to remove.
void RoomServer::RemoveSeat(Room& room, std::vector<Seat>::iterator seat) {
  ReleaseAddress(seat->Address, 0, 1);
  room.Seats.erase(seat);
  Relist(room);
}

std::map<std::string, RoomServer::Room>::iterator RoomServer::RemoveRoom(
    std::map<std::string, Room>::iterator room) {
  // Released before the erase, which destroys the key that is passed here.
  _directory->Release(room->first);
  return _rooms.erase(room);
}

void RoomServer::Relist(const Room& room) {
  // A hidden room is never listed, so no search finds it, but its claimed name still lets players
  // join directly.
  if (!room.Options.IsVisible) return;
  RoomDirectory::Listing listing{.Lobby = room.Options.Lobby,
                                 .Properties = room.Options.Properties,
                                 .IsFindable = room.IsOpen &&
                                               std::ssize(room.Seats) < room.Options.MaxPlayers &&
                                               room.NextActor <= MaxActor};
  for (const Seat& seat : room.Seats) listing.Seated.push_back(seat.UserId);
  _directory->List(room.Name, std::move(listing));
}

void RoomServer::Move(Connection& connection, std::size_t server) {
  Send(connection, MovedMessage{_directory->Port(server)});
}

void RoomServer::SendToRoom(const Room& room, std::span<const std::uint8_t> bytes,
                            int exceptActor) {
  // ENet copies the bytes under these flags, so callers may pass a temporary such as the result of
  // Encode.
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  if (packet) SendToRoom(room, packet, exceptActor);
}

// Takes over the packet, which callers must not touch afterwards. Each peer that queues it adds a
// reference, and ENet frees it when the last one is done.
void RoomServer::SendToRoom(const Room& room, ENetPacket* packet, int exceptActor) {
  // A seat held by a connection names its peer: no look-up of the connection for each event.
  for (const Seat& seat : room.Seats) {
    if (seat.ConnectionId != 0 && seat.Actor != exceptActor) enet_peer_send(seat.Peer, 0, packet);
  }
  // Nobody queued it, as when every other player is absent, so ENet will never free it.
  if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

RoomPlayer RoomServer::Player(const Seat& seat) {
  return {seat.Actor, seat.UserId, seat.ConnectionId != 0};
}

RoomSecret RoomServer::NewSecret() {
  RoomSecret secret;
  // Each random word fills four bytes, lowest first: 0x11223344 becomes 44 33 22 11. The secret's
  // size must be a multiple of 4, or the inner loop would write past its end.
  for (std::size_t i = 0; i < secret.size(); i += 4) {
    const std::uint32_t word = _entropy();
    for (std::size_t j = 0; j < 4; ++j) secret[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
  }
  return secret;
}

}  // namespace quarn
