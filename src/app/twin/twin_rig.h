#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/twin/person_player.h"
#include "app/twin/seeded_client.h"
#include "app/twin/twin_room.h"

namespace quarn {

/// Who plays each device's own board while the battle runs.
enum class TwinPlayers {
  Idle,    // nobody: the caller makes the moves
  Bot,     // the bot's logic, as in the simulator
  People,  // a person each, at a person's pace and with a person's haste (`PersonPlayer`)
};

/// What the caller chooses about its two devices.
struct TwinOptions {
  std::uint64_t Seed = 1;
  LinkOptions First, Second;
  std::int64_t SecondClockOffsetMs = 0;  // how far the second device's wall clock is off
  bool IsLive = true;                    // each device's own board is played by the bot's logic
  std::function<void(GameDataProvider&)> EditGameData;
  TwinPlayers Players = TwinPlayers::Bot;  // when live
  const GameDataProvider* GameData =
      nullptr;  // copied for each device; none for the packed content
};

/// What both devices must agree on, as digests of its parts, board by board.
struct SharedState {
  /// Lives, wallet, the next tower's price, power-ups, towers, mobs afoot, mines and spikes.
  static constexpr std::size_t Parts = 7;
  static constexpr std::array<const char*, Parts> PartNames = {
      "lives", "wallet", "next tower", "power-ups", "towers", "mobs", "mines and spikes"};
  struct Board {
    Guid PlayerId;
    std::array<std::uint64_t, Parts> Digests{};
    bool operator==(const Board&) const = default;
  };

  int WaveSegment = 0;
  Guid Winner;
  std::vector<Board> Boards;  // by player

  bool operator==(const SharedState&) const = default;
};

/// Empty when the two are equal; otherwise what differs, by name.
std::string DescribeDifference(const SharedState& first, const SharedState& second);

/// Two whole clients on one in-process room, each with its own manual clock, stepped together a
/// frame at a time.
class TwinRig {
 public:
  explicit TwinRig(const TwinOptions& options = {});

  TwinRoomService Room;
  TwinRoomService::Link& FirstLink;
  TwinRoomService::Link& SecondLink;
  std::unique_ptr<SeededClient> First, Second;

  /// Lets `ms` pass on the room and on both devices. A device that is switched off stands still.
  void Step(int ms);
  [[nodiscard]] bool RunUntil(const std::function<bool()>& isDone, int limitMs);

  /// The first device searches, and the second once the first sits in its room, so that it finds
  /// it.
  void SearchBoth(BattleType type);

  /// Both are in the battle against each other.
  bool AreInBattle() const;
  bool AreFinished() const;

  /// Empty when both devices hold the same shared state of every board; otherwise what differs.
  std::string Difference() const;

  /// The device's shared state, what `Difference` compares.
  SharedState StateOf(const SeededClient& client) const;
  /// No prediction of the device's own player waits for the room's answer: what it shows follows
  /// from the room's records alone.
  bool IsSettled(const SeededClient& client) const;

  /// Moves of the device's own player that the room confirmed, or that ran offline.
  const MoveCounts& MovesOf(const SeededClient& client) const;
  /// Moves that the device's person sent, whether the room took them or not; none for a bot.
  MoveCounts SentBy(const SeededClient& client) const;
  /// Of those, the ones that the person made in haste; none for a bot.
  int HastyBy(const SeededClient& client) const;

  bool IsFirstFrozen = false, IsSecondFrozen = false;

 private:
  struct Seat {
    std::unique_ptr<PersonPlayer> Person;
    MoveCounts Moves;
    std::unordered_set<Guid> Predicted;  // awaiting the room
    Subscription Counting;
  };
  void Follow(const SeededClient& client, Seat& seat, const RpcCommandData& record);
  const Seat& SeatOf(const SeededClient& client) const;

  bool _isLive;
  TwinPlayers _players;
  std::array<Seat, 2> _seats;
};

MatchContext& MatchOf(SeededClient& client);
const MatchContext& MatchOf(const SeededClient& client);

/// The device's battle went on against the bot.
bool IsAgainstTheBot(const SeededClient& client);
/// Both devices are in the battle, neither paused, reconnecting nor over.
bool AreBothPlaying(const TwinRig& rig);

}  // namespace quarn
