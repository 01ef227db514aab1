#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/util/pinned.h"
#include "rooms/filter/lobby_filter.h"
#include "rooms/protocol/messages.h"

namespace quarn {

/// How many refused requests by name an owner may make: `Burst` at once, then one each `Every`.
struct MissAllowance {
  double Burst = 0;
  std::chrono::milliseconds Every{0};
};

/// Misses left to an owner, refilled as time passes.
struct MissesLeft {
  using Clock = std::chrono::steady_clock;

  double Left = 0;
  Clock::time_point RefilledAt;
  bool IsFresh = true;  // full, and never refilled

  /// Refills, then says whether a miss may still be made.
  bool HasLeft(const MissAllowance& allowed, Clock::time_point now);
  bool IsFull(const MissAllowance& allowed, Clock::time_point now) {
    return HasLeft(allowed, now) && Left >= allowed.Burst;
  }
  void Spend() { Left -= 1; }
};

/// The rooms of the servers that one process runs side by side, a thread and a port each: which
/// server holds each room, what a random search reads of the visible ones, and the misses of each
/// source address. Each server keeps its own rooms and tells the directory of every change that a
/// name or a search looks at; a client whose room another server holds, or whose new room
/// another has more space for, is sent to that server's port. Names are unique across the process,
/// and a stranger's misses count wherever it asks. A server alone has a directory of its own.
/// Safe to use from every server's thread; nothing per event comes here.
class RoomDirectory : Pinned {
 public:
  using Clock = std::chrono::steady_clock;

  /// What a random search reads of a visible room.
  struct Listing {
    std::string Lobby;
    std::vector<RoomProperty> Properties;
    bool IsFindable = true;           // open, with a seat and an actor number left
    std::vector<std::string> Seated;  // the user ids holding its seats, away ones too
  };

  /// A room found, and the server that holds it.
  struct Place {
    std::size_t Server = 0;
    std::string Name;
  };

  /// `roomsPerServer`: the most that any one server holds.
  explicit RoomDirectory(std::size_t roomsPerServer) : _roomsPerServer(roomsPerServer) {}

  /// A server's number, by the port it listens on.
  std::size_t AddServer(std::uint16_t port);
  /// Forgets the server's rooms, and sends nobody to it from now on.
  void RemoveServer(std::size_t server);
  std::uint16_t Port(std::size_t server) const;

  /// Where a new room goes when `asked` is asked for one: there, unless it is full or holds many
  /// more rooms than the emptiest server, which is then named. None when every server is full.
  std::optional<std::size_t> ServerForNewRoom(std::size_t asked) const;

  /// Takes the name for a new room of `server`, and gives the room its place in the order of
  /// creation (random searches fill older rooms first). None when the name is held anywhere.
  std::optional<std::uint64_t> Claim(const std::string& name, std::size_t server);
  /// The room is gone.
  void Release(const std::string& name);
  std::optional<std::size_t> Holder(const std::string& name) const;

  /// Lists a visible room for random searches, or updates its listing.
  void List(const std::string& name, Listing listing);
  /// The oldest findable room of the lobby, of any server, that the first chain that can matches,
  /// and in which the user holds no seat.
  std::optional<Place> Search(std::string_view lobby, const LobbyFilter& filter,
                              std::string_view userId) const;

  /// Refills the address's misses, then says whether it may still make one.
  bool MayMiss(std::uint32_t address, const MissAllowance& allowed, Clock::time_point now);
  void Miss(std::uint32_t address);
  /// Forgets the addresses whose misses have all grown back.
  void ForgetRefilled(const MissAllowance& allowed, Clock::time_point now);

 private:
  struct Server {
    std::uint16_t Port = 0;
    std::size_t Rooms = 0;
    bool IsGone = false;
  };
  struct Entry {
    std::size_t Server = 0;
    std::uint64_t Sequence = 0;
    std::optional<Listing> Listed;
  };

  const std::size_t _roomsPerServer;
  mutable std::mutex _mutex;
  std::vector<Server> _servers;
  std::unordered_map<std::string, Entry> _rooms;
  // The findable rooms by their place in the order of creation, oldest first: the few that wait
  // for a player, which is all that a search walks.
  std::map<std::uint64_t, const std::string*> _findable;
  std::unordered_map<std::uint32_t, MissesLeft> _misses;
  std::uint64_t _nextSequence = 1;
};

}  // namespace quarn
