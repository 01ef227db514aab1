/*
 * Keeps the process-wide tables of servers, rooms and misses, with each `RoomDirectory` method
 * here holding the one mutex for its whole body. A room enters through `Claim`, becomes searchable
 * through `List`, and goes by `Release` or with its server. `_findable` points at the keys of
 * `_rooms`, so a room leaves `_findable` before its entry is erased. For misses, `MayMiss` comes
 * before `Miss`: the first check of a new address sets its count to the full burst, overwriting
 * anything spent earlier.
 */
#include "rooms/server/room_directory.h"

#include <algorithm>

namespace quarn {

bool MissesLeft::HasLeft(const MissAllowance& allowed, Clock::time_point now) {
  if (IsFresh) {
    IsFresh = false;
    Left = allowed.Burst;
    RefilledAt = now;
  }
  const double every = std::chrono::duration<double>(allowed.Every).count();
  if (every > 0) {
    const double seconds = std::chrono::duration<double>(now - RefilledAt).count();
    // Fractions are kept between calls: with one miss back every 2 s, 1.5 left and 3 s gone give
    // 3.0, or the burst if that is less. An interval of zero gives nothing back.
    Left = std::min(Left + seconds / every, allowed.Burst);
  }
  RefilledAt = now;
  return Left >= 1;
}

std::size_t RoomDirectory::AddServer(std::uint16_t port) {
  const std::scoped_lock lock(_mutex);
  _servers.push_back({.Port = port});
  return _servers.size() - 1;
}

void RoomDirectory::RemoveServer(std::size_t server) {
  const std::scoped_lock lock(_mutex);
  std::erase_if(_findable,
                [&](const auto& room) { return _rooms.at(*room.second).Server == server; });
  std::erase_if(_rooms, [&](const auto& entry) { return entry.second.Server == server; });
  // The slot stays, emptied, so that the other servers' numbers don't shift.
  _servers.at(server) = {.IsGone = true};
}

std::uint16_t RoomDirectory::Port(std::size_t server) const {
  const std::scoped_lock lock(_mutex);
  return _servers.at(server).Port;
}

std::optional<std::size_t> RoomDirectory::ServerForNewRoom(std::size_t asked) const {
  const std::scoped_lock lock(_mutex);
  const auto open = [&](const Server& s) { return !s.IsGone && s.Rooms < _roomsPerServer; };
  const Server* emptiest = nullptr;
  for (const Server& server : _servers) {
    if (open(server) && (!emptiest || server.Rooms < emptiest->Rooms)) emptiest = &server;
  }
  if (!emptiest) return std::nullopt;
  // A client that is sent on connects once more, so a server takes a new room itself until it
  // holds an eighth of its most more than the emptiest.
  const std::size_t slack = std::max<std::size_t>(_roomsPerServer / 8, 1);
  const Server& own = _servers.at(asked);
  // With at most 800 rooms a server, the slack is 100: if the emptiest holds 20, the asked server
  // keeps new rooms while it holds under 120. Nothing is reserved here, as the count rises only in
  // `Claim`.
  if (open(own) && own.Rooms < emptiest->Rooms + slack) return asked;
  return static_cast<std::size_t>(emptiest - _servers.data());
}

std::optional<std::uint64_t> RoomDirectory::Claim(const std::string& name, std::size_t server) {
  const std::scoped_lock lock(_mutex);
  // A name already taken leaves its entry, the room count and the sequence untouched.
  const auto [entry, isNew] = _rooms.try_emplace(name, Entry{server, _nextSequence});
  if (!isNew) return std::nullopt;
  ++_servers.at(server).Rooms;
  return _nextSequence++;
}

void RoomDirectory::Release(const std::string& name) {
  const std::scoped_lock lock(_mutex);
  const auto found = _rooms.find(name);
  if (found == _rooms.end()) return;
  Server& server = _servers.at(found->second.Server);
  server.Rooms -= std::min<std::size_t>(server.Rooms, 1);
  _findable.erase(found->second.Sequence);
  _rooms.erase(found);
}

std::optional<std::size_t> RoomDirectory::Holder(const std::string& name) const {
  const std::scoped_lock lock(_mutex);
  const auto found = _rooms.find(name);
  if (found == _rooms.end()) return std::nullopt;
  return found->second.Server;
}

void RoomDirectory::List(const std::string& name, Listing listing) {
  const std::scoped_lock lock(_mutex);
  const auto found = _rooms.find(name);
  if (found == _rooms.end()) return;
  Entry& entry = found->second;
  if (listing.IsFindable) {
    // Does nothing when the room is already there. The key's address stays good when the map
    // rehashes.
    _findable.emplace(entry.Sequence, &found->first);
  } else {
    _findable.erase(entry.Sequence);
  }
  entry.Listed = std::move(listing);
}

std::optional<RoomDirectory::Place> RoomDirectory::Search(std::string_view lobby,
                                                          const LobbyFilter& filter,
                                                          std::string_view userId) const {
  const std::scoped_lock lock(_mutex);
  // Chains are the outer loop, so an earlier chain outranks an older room: if the first matches
  // only room 9 and the second room 3, room 9 is found.
  for (const std::vector<FilterComparison>& chain : filter.Chains) {
    for (const auto& [sequence, name] : _findable) {
      const Entry& entry = _rooms.at(*name);
      const Listing& listed = *entry.Listed;
      if (listed.Lobby == lobby &&
          std::ranges::find(listed.Seated, userId) == listed.Seated.end() &&
          LobbyFilter::Matches(chain, listed.Properties)) {
        return Place{entry.Server, *name};
      }
    }
  }
  return std::nullopt;
}

bool RoomDirectory::MayMiss(std::uint32_t address, const MissAllowance& allowed,
                            Clock::time_point now) {
  const std::scoped_lock lock(_mutex);
  return _misses[address].HasLeft(allowed, now);
}

void RoomDirectory::Miss(std::uint32_t address) {
  const std::scoped_lock lock(_mutex);
  _misses[address].Spend();
}

void RoomDirectory::ForgetRefilled(const MissAllowance& allowed, Clock::time_point now) {
  const std::scoped_lock lock(_mutex);
  // A full entry can be dropped without effect, since an address seen anew starts with the full
  // burst.
  for (auto entry = _misses.begin(); entry != _misses.end();)
    entry = entry->second.IsFull(allowed, now) ? _misses.erase(entry) : std::next(entry);
}

}  // namespace quarn
