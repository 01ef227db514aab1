/*
 * Simulates a room service in one process, on a clock that moves only with `Advance`, over links
 * with delay, jitter, loss and cuts. A device's request waits in its link's upward queue until
 * `Advance` runs it against the shared rooms; the answers wait in the downward queues until
 * `Update` runs them. `Raise` appends each record to its room's cache, whose index is the one
 * order that all devices hear, and entering a room replays that cache.
 */
#include "app/twin/twin_room.h"

#include <algorithm>

#include "core/util/collections.h"

namespace quarn {
namespace {

using enum NetworkState;

bool Meets(const MatchmakingCriteria& room, const MatchmakingCriteria& seeker) {
  // Levels may be up to 2 apart: a room of level 5 takes seekers from 3 to 7.
  return room.BattleType == seeker.BattleType &&
         room.MatchmakingVersion == seeker.MatchmakingVersion &&
         std::abs(room.Level - seeker.Level) <= 2;
}

}  // namespace

TwinRoomService::~TwinRoomService() = default;

TwinRoomService::Link& TwinRoomService::Connect(LinkOptions options) {
  // Each link has its own allocation, so the returned reference stays valid when more links are
  // added.
  return *_links.emplace_back(std::make_unique<Link>(*this, options));
}

void TwinRoomService::Advance(int ms) {
  _now += ms;
  // For each link the cut comes before the delivery, so that a link dropped now delivers nothing
  // more. Links are served in the order they connected, which settles whose record enters a room
  // first within a step.
  for (const auto& link : _links) {
    link->FollowCut();
    link->DeliverUp();
  }
  // Expiry comes last, so a rejoin that lands in this very step still saves its seat.
  ExpireSeats();
}

void TwinRoomService::Kill() {
  _isDead = true;
  _rooms.clear();
  for (const auto& link : _links) {
    link->_up.clear();
    link->_down.clear();
    // A link that is already down has had its disconnection reported by `Drop`.
    if (!link->IsInRoom() || link->_isDown) continue;
    link->_room.clear();
    link->Report({Disconnected});
    link->Callbacks().OnDisconnected();
  }
}

bool TwinRoomService::IsQuiet() const {
  return std::ranges::all_of(_links, [](const auto& link) { return link->IsQuiet(); });
}

std::vector<std::string> TwinRoomService::RoomNames() const {
  std::vector<std::string> names;
  names.reserve(_rooms.size());
  for (const auto& [name, room] : _rooms) names.push_back(name);
  return names;
}

TwinRoomService::Room* TwinRoomService::Find(const std::string& name) {
  const auto found = _rooms.find(name);
  return found == _rooms.end() ? nullptr : &found->second;
}

TwinRoomService::Seat* TwinRoomService::FindSeat(Room& room, const Link& device) {
  for (Seat& seat : room.Seats) {
    if (seat.Device == &device) return &seat;
  }
  return nullptr;
}

int TwinRoomService::ActiveCount(const Room& room) const {
  return static_cast<int>(
      std::ranges::count_if(room.Seats, [](auto& seat) { return seat.IsActive; }));
}

// The room must exist already, or `at` throws.
void TwinRoomService::Enter(const std::string& name, Link& device, bool isHost) {
  Room& room = _rooms.at(name);
  room.Seats.push_back({.Device = &device, .IsHost = isHost});
  // The host lets nobody else in once both seats are taken.
  if (room.Seats.size() >= 2) room.IsOpen = false;
  // The cache is copied at the moment of entry, and later records queue behind this delivery. With
  // 3 records cached the device hears 0 to 2 here, and the next one raised comes as 3, with no gap
  // or repeat.
  device.Down([&device, name, isHost, cache = room.Cache] {
    device._room = name;
    device.Report({Joining, Joined});
    device.Callbacks().OnJoinedRoom(isHost, name);
    for (std::size_t i = 0; i < cache.size(); ++i) {
      const Event& event = cache[i];
      // Noted before the record is passed on, so that a subscriber who asks for the count finds
      // this record included.
      device.Hear(name, i);
      device._receivedEvents.OnNext(
          {.Message = event.Message, .SenderId = event.SenderId, .IsFromHost = event.IsFromHost});
    }
  });
}

// A closed room still takes back a device whose seat it has kept. Once the seat has expired, the
// device is told that the game does not exist, even if the room does.
void TwinRoomService::Rejoin(const std::string& name, Link& device) {
  Room* room = Find(name);
  Seat* seat = room ? FindSeat(*room, device) : nullptr;
  if (!seat) {
    return device.Down([&device] {
      device._room.clear();
      device.Callbacks().OnJoinRoomFailed(RoomDestroyed, "Game does not exist", true);
    });
  }
  seat->IsActive = true;
  ++device.Rejoins;
  // Read before the erasure, which leaves `seat` dangling. The old seat has to go because `Enter`
  // adds a new one.
  const bool isHost = seat->IsHost;
  std::erase_if(room->Seats, [&](const Seat& one) { return &one == seat; });
  Enter(name, device, isHost);
}

// Leaving for good frees the seat; otherwise it stays, inactive, until `ExpireSeats` removes it,
// and it keeps the room and its cache alive meanwhile.
void TwinRoomService::Leave(Link& device, bool forGood) {
  for (auto it = _rooms.begin(); it != _rooms.end(); ++it) {
    Room& room = it->second;
    Seat* seat = FindSeat(room, device);
    if (!seat) continue;
    if (forGood) {
      std::erase_if(room.Seats, [&](const Seat& one) { return one.Device == &device; });
    } else {
      seat->IsActive = false;
      seat->InactiveSince = _now;
    }
    for (const Seat& other : room.Seats) {
      if (other.Device == &device || !other.IsActive) continue;
      Link& peer = *other.Device;
      peer.Down([&peer, forGood] {
        if (forGood)
          peer.Callbacks().OnEnemyLeaveBattle();
        else
          peer.Callbacks().OnEnemyDisconnected();
      });
    }
    if (room.Seats.empty()) _rooms.erase(it);
    // The loop must end here, as the erasure may have invalidated `it`.
    return;
  }
}

void TwinRoomService::Raise(Link& device, std::vector<std::uint8_t> message) {
  for (auto& [name, room] : _rooms) {
    const Seat* seat = FindSeat(room, device);
    if (!seat || !seat->IsActive) continue;
    const std::size_t index = room.Cache.size();
    const Event& event =
        room.Cache.emplace_back(Event{device.PlayerId, seat->IsHost, std::move(message)});
    // The sender is among the receivers: its own record coming back is the room's confirmation of
    // what it predicted.
    for (const Seat& to : room.Seats) {
      if (!to.IsActive) continue;
      Link& receiver = *to.Device;
      ++receiver.Counted.DownRecords;
      receiver.Counted.DownBytes += Count(event.Message);
      // The event is captured by value, since the reference into the cache may dangle once the
      // cache grows.
      receiver.Down([&receiver, event, room = name, index] {
        receiver.Hear(room, index);
        receiver._receivedEvents.OnNext(
            {.Message = event.Message, .SenderId = event.SenderId, .IsFromHost = event.IsFromHost});
      });
    }
    // `message` has been moved from by now, so no further room may be tried.
    return;
  }
}

void TwinRoomService::ExpireSeats() {
  for (auto it = _rooms.begin(); it != _rooms.end();) {
    Room& room = it->second;
    std::vector<Seat> expired;
    std::erase_if(room.Seats, [&](const Seat& seat) {
      // A seat that has been inactive for exactly `TtlS` seconds is already over.
      const bool isOver = !seat.IsActive && _now - seat.InactiveSince >= std::int64_t{TtlS} * 1000;
      if (isOver) expired.push_back(seat);
      return isOver;
    });
    for (std::size_t i = 0; i < expired.size(); ++i) {
      for (const Seat& other : room.Seats) {
        if (!other.IsActive) continue;
        Link& peer = *other.Device;
        peer.Down([&peer] { peer.Callbacks().OnEnemyLeaveBattle(); });
      }
    }
    it = room.Seats.empty() ? _rooms.erase(it) : std::next(it);
  }
}

int LinkOptions::FirstResendMs() const {
  // Without a set value, a delay of 40 and a jitter of 10 give 2 * 40 + 4 * 10 = 120 ms, while a
  // delay of 5 without jitter is raised to 50.
  return ResendMs > 0 ? ResendMs : std::max(50, 2 * DelayMs + 4 * JitterMs);
}

// Works out at the sending when a message will get through, with all its resends. From 1000 with a
// first wait of 120, the tries leave at 1000, 1120 and 1360, as the wait doubles up to its cap.
// `Loss` must be below 1 for a try to get through at all.
std::int64_t TwinRoomService::Link::Arrival() {
  std::mt19937& random = _service._random;
  const auto crossing = [&] {
    return Options.DelayMs + (Options.JitterMs > 0
                                  ? std::uniform_int_distribution<int>(0, Options.JitterMs)(random)
                                  : 0);
  };
  std::int64_t sent = _service._now;
  int resendMs = Options.FirstResendMs();
  for (;;) {
    const std::int64_t arrives = sent + crossing();
    const bool isLost =
        IsInCut(sent) || IsInCut(arrives) ||
        (Options.Loss > 0 && std::uniform_real_distribution<>()(random) < Options.Loss);
    if (!isLost) return arrives;
    sent += resendMs;
    resendMs = std::min(2 * resendMs, LinkOptions::LongestResendMs);
  }
}

void TwinRoomService::Link::Queue(std::deque<Delivery>& queue, std::function<void()> run) {
  if (_isDown) return;
  std::int64_t due = Arrival();
  // A message due at 1060 behind one due at 1080 waits until 1080, so one that is lost and resent
  // holds up those behind it.
  if (!queue.empty()) due = std::max(due, queue.back().Due);  // reliable and ordered
  queue.push_back({due, std::move(run)});
}

void TwinRoomService::Link::Cut(std::int64_t startMs, int lengthMs) {
  _cutStart = startMs;
  _cutEnd = startMs + lengthMs;
  _isCutDropped = false;
  // What is on its way and would arrive during the cut is lost, and sent again once it is back.
  for (std::deque<Delivery>* queue : {&_up, &_down}) {
    std::int64_t earliest = 0;  // reliable and ordered
    for (Delivery& delivery : *queue) {
      // With a cut from 1000 to 3000 and a delay of 40, a delivery due at 1500 moves to 3040, and
      // one behind it due at 3010 is lifted to 3040 as well.
      if (IsInCut(delivery.Due)) delivery.Due = _cutEnd + Options.DelayMs;
      delivery.Due = earliest = std::max(delivery.Due, earliest);
    }
  }
}

bool TwinRoomService::Link::IsCut() const {
  return IsInCut(_service._now);
}

void TwinRoomService::Link::FollowCut() {
  if (_cutEnd <= _cutStart) return;
  const std::int64_t now = _service._now;
  // The link drops only if the cut still lasts `DisconnectTimeoutMs` after its start; a shorter
  // one merely delays what is sent.
  if (!_isCutDropped && _cutEnd - _cutStart >= DisconnectTimeoutMs &&
      now >= _cutStart + DisconnectTimeoutMs && now < _cutEnd) {
    // Remembers that this cut took the link down, so that it drops once and is restored when the
    // cut ends.
    _isCutDropped = true;
    Drop();
  }
  if (_isCutDropped && now >= _cutEnd) {
    _isCutDropped = false;
    Restore();
  }
}

void TwinRoomService::Link::DeliverUp() {
  while (!_up.empty() && _up.front().Due <= _service._now) {
    auto run = std::move(_up.front().Run);
    _up.pop_front();
    if (!_service._isDead) run();
  }
}

void TwinRoomService::Link::Update() {
  // A delivery may queue further ones, or clear the queue.
  while (!_down.empty() && _down.front().Due <= _service._now) {
    // Moved out and popped first, so that a callback which clears the queue does not destroy the
    // function that is running.
    auto run = std::move(_down.front().Run);
    _down.pop_front();
    run();
  }
}

void TwinRoomService::Link::Hear(const std::string& room, std::size_t index) {
  if (room != _heardRoom) {
    _heardRoom = room;
    _heard = 0;
  }
  // A replay after a rejoin does not lower the count: with 5 heard, index 0 leaves it at 5. Only
  // another room starts it again from 0.
  _heard = std::max(_heard, index + 1);
}

void TwinRoomService::Link::Report(std::initializer_list<NetworkState> states) {
  for (const NetworkState state : states) _stateChanges.OnNext(state);
}

void TwinRoomService::Link::StartClient() {
  if (_service._isDead) return _connectionErrors.OnNext({});
  Report({ConnectingToNameServer, ConnectedToNameServer, ConnectingToMasterServer,
          ConnectedToMasterServer});
}

void TwinRoomService::Link::ReconnectToMaster() {
  ++MasterReconnects;
  StartClient();
}

void TwinRoomService::Link::JoinRandomRoom(const MatchmakingCriteria& criteria) {
  Up([this, criteria] {
    // The rooms are searched when the request arrives, not when it is made, so a room opened in
    // between can be found.
    for (auto& [name, room] : _service._rooms) {
      if (room.IsVisible && room.IsOpen && room.Seats.size() < 2 && Meets(room.Criteria, criteria))
        return _service.Enter(name, *this, /*isHost=*/false);
    }
    Down([this] { Callbacks().OnJoinRandomFailed(); });
  });
}

void TwinRoomService::Link::CreateAndJoinRoom(const std::string& roomName,
                                              const MatchmakingCriteria& criteria) {
  Up([this, roomName, criteria] {
    if (_service.Find(roomName)) return Down([this] { Callbacks().OnRoomCreateFailed(); });
    _service._rooms[roomName] = {.IsVisible = true, .Criteria = criteria};
    // Queued before `Enter` queues its own delivery, so the device hears of the creation before it
    // hears that it has joined.
    Down([this, roomName] { Callbacks().OnRoomCreated(roomName); });
    _service.Enter(roomName, *this, /*isHost=*/true);
  });
}

void TwinRoomService::Link::CreateRoom(const std::string& roomName) {
  Up([this, roomName] {
    if (_service.Find(roomName)) return Down([this] { Callbacks().OnRoomCreateFailed(); });
    _service._rooms[roomName] = {};
    Down([this, roomName] { Callbacks().OnRoomCreated(roomName); });
    _service.Enter(roomName, *this, /*isHost=*/true);
  });
}

void TwinRoomService::Link::JoinRoom(const std::string& roomName) {
  Up([this, roomName] {
    const Room* room = _service.Find(roomName);
    if (!room) {
      return Down([this] {
        Callbacks().OnJoinRoomFailed(RoomDestroyed, "Game does not exist", /*roomDestroyed=*/true);
      });
    }
    // The seat of a device that lost its link counts too, until it expires.
    if (room->Seats.size() >= 2 || !room->IsOpen) {
      const int code = room->IsOpen ? RoomFull : RoomClosed;
      return Down([this, code] { Callbacks().OnJoinRoomFailed(code, "Game closed", false); });
    }
    _service.Enter(roomName, *this, /*isHost=*/false);
  });
}

void TwinRoomService::Link::RejoinRoom(const std::string& roomName) {
  Up([this, roomName] { _service.Rejoin(roomName, *this); });
}

void TwinRoomService::Link::ReconnectAndRejoin() {
  // A try that fails says nothing: the device counts its own tries.
  if (_isDown || _service._isDead || _room.empty()) return;
  RejoinRoom(_room);
}

void TwinRoomService::Link::LeaveRoom() {
  if (!IsInRoom() || _isDown) return;
  // The device is out at once, while the room and the other player learn of it when the request
  // arrives. Records sent earlier still get in ahead of it.
  _room.clear();
  Callbacks().OnLeaveBattle();
  Up([this] { _service.Leave(*this, /*forGood=*/true); });
  Report({Leaving, ConnectingToMasterServer, ConnectedToMasterServer});
}

void TwinRoomService::Link::CloseRoom() {
  Up([this] {
    for (auto& [name, room] : _service._rooms) {
      if (_service.FindSeat(room, *this)) room.IsOpen = false;
    }
  });
}

void TwinRoomService::Link::SendEvent(std::span<const std::uint8_t> message) {
  if (!IsInRoom()) return;
  ++Counted.UpRecords;
  Counted.UpBytes += Count(message);
  // The bytes are copied because the span is only lent for the call, whereas the request runs
  // later.
  Up([this, bytes = std::vector<std::uint8_t>(message.begin(), message.end())]() mutable {
    _service.Raise(*this, std::move(bytes));
  });
}

void TwinRoomService::Link::Drop() {
  if (_isDown) return;
  // What was on its way is gone for good; the room's records come again with the replay on
  // rejoining.
  _up.clear();
  _down.clear();
  // Set before the callbacks, so that whatever they try to send is discarded.
  _isDown = true;
  if (!IsInRoom()) return;
  // Called directly, since a link that is down carries no request. `_room` keeps its name so that
  // `ReconnectAndRejoin` knows where to return.
  _service.Leave(*this, /*forGood=*/false);
  Report({Disconnected});
  Callbacks().OnDisconnected();
}

}  // namespace quarn
