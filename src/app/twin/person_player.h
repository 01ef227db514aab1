#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "app/client/client.h"

// A stand-in for a person at one device, for the twin rig: the moves a person makes with the build
// button, the power-up buttons and the drag, through the systems that those call, at a person's
// pace. A person doesn't wait for the room: now and then a second move follows the first at once,
// on what the first just made or aimed at, while the first is still on its way.

namespace quarn {

/// Moves of one kind each.
struct MoveCounts {
  int Spawns = 0;
  int Stacks = 0;
  int Swaps = 0;
  int PowerUps = 0;

  MoveCounts& operator+=(const MoveCounts& other) {
    Spawns += other.Spawns;
    Stacks += other.Stacks;
    Swaps += other.Swaps;
    PowerUps += other.PowerUps;
    return *this;
  }
};

/// The tower a person swaps around, put in the deck in place of its last card.
inline constexpr const char* SwappingTower = "tower.movable";

/// Plays the device's own board as a person would.
class PersonPlayer {
 public:
  /// Between two moves, in ms.
  static constexpr int FewestMs = 500, MostMs = 3000;
  /// A hasty second move follows the first this soon, in ms: within the room's answer.
  static constexpr int HastyFewestMs = 60, HastyMostMs = 250;
  /// The share of moves followed by a hasty one.
  static constexpr double HasteShare = 0.25;
  /// The share of moves that build, when the coins are there.
  static constexpr double BuildShare = 0.7;
  /// How long a merge that was sent counts as on its way, in ms, unless the room answers first.
  static constexpr int TravelMs = 3000;

  PersonPlayer(Client& client, std::uint64_t seed) : _client(client), _random(seed) {}

  /// Called every frame of the battle; makes a move when one is due.
  void Play(BattleContext& board, int battleTimeMs);

  /// The moves sent, whether the room took them or not.
  MoveCounts Sent;
  /// Of those, the hasty ones: onto a tower not yet confirmed, or one that a merge on its way aims
  /// at.
  int Hasty = 0;

 private:
  enum class Move { Build, Merge, Swap, PowerUp, Watch };
  struct Merge {
    Guid Destination;
    int SentMs = 0;
  };

  bool Make(Move move, BattleContext& board, bool isHasty, int battleTimeMs);
  bool Build(BattleContext& board);
  bool MergeTowers(BattleContext& board, bool isHasty, int battleTimeMs);
  bool Swap(BattleContext& board, bool isHasty);
  bool PowerUp(const BattleContext& board);

  /// Unconfirmed towers and those that a merge on its way aims at: what a hasty move reaches for.
  bool IsFresh(const SpawnedTowerModel& tower) const;
  bool Chance(double share) { return std::uniform_real_distribution<>()(_random) < share; }
  int Between(int least, int most) { return std::uniform_int_distribution<>(least, most)(_random); }

  Client& _client;
  std::mt19937_64 _random;
  int _nextMoveMs = -1;  // battle ms
  bool _isNextHasty = false;
  std::vector<Merge> _merges;  // on their way
};

}  // namespace quarn
