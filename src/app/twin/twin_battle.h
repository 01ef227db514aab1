#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/twin/twin_rig.h"

// One battle between two whole clients over the twin room, from the search to the end, and what
// came of it: who won, whether the two devices agreed, and what the link did to them.

namespace quarn {

/// How the battles are played, the same for each seed.
struct TwinBattleOptions {
  BattleType Type = BattleType::ClassicPvp;
  TwinPlayers Players = TwinPlayers::Bot;
  LinkOptions Host, Guest;  // the first device to search hosts
  int CutHostMs = 0;        // one cut of that side's link, of that length; 0 for none
  int CutGuestMs = 0;
  int ClockApartMs = 60'000;  // the guest's wall clock is off by up to this much, either way
  const GameDataProvider* GameData = nullptr;  // none for the packed content
};

/// A cut falls at a random moment this long after the battle's start, or later.
inline constexpr int CutsFromMs = 20'000;
/// ... and at most this much later again.
inline constexpr int CutsSpreadMs = 30'000;
/// The longest battle played out, in battle ms; one that runs longer ends undecided.
inline constexpr int TwinBattleLimitMs = 20 * 60 * 1000;

/// How one battle went, as the host's device saw it where the two may differ.
struct TwinOutcome {
  std::uint64_t Seed = 0;
  BattleType Type{};
  bool Started = false;        // both devices were in the battle against each other
  bool Finished = false;       // on both, within the limit
  int Winner = -1;             // 0 the host, 1 the guest, -1 nobody
  int DurationMs = 0;          // battle time
  std::array<int, 2> Lives{};  // host, guest
  bool Agree = true;           // at every checkpoint and at the end
  std::string Difference;      // the first, or empty
  int DifferenceAtMs = -1;     // battle ms
  int Checkpoints = 0;         // moments at which both devices had applied the same records
  int Rejoins = 0;
  int Fallbacks = 0;  // devices whose battle went on against the bot
  MoveCounts Moves;   // confirmed, both seats
  MoveCounts Sent;    // sent by people, whether the room took them or not
  int Hasty = 0;      // of those, sent in haste onto what the room had not answered
  std::array<int, 2> CutAtMs = {-1, -1};  // battle ms at which the host's and the guest's cut fell
  std::int64_t ClockApartMs = 0;
  double CpuMs = 0;  // this process's time for the battle
  // What both devices raised in the room, which keeps it all for whoever rejoins.
  std::int64_t RaisedRecords = 0, RaisedBytes = 0;
};

/// Plays the battle of `seed`.
TwinOutcome PlayTwinBattle(const TwinBattleOptions& options, std::uint64_t seed);

/// One line of JSON.
std::string ToJsonLine(const TwinOutcome& outcome);

}  // namespace quarn
