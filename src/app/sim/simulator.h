#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/client/client.h"
#include "app/sim/player_policy.h"
#include "battle/simulation/battle_calculation_system.h"

namespace quarn {

/// How a simulated battle ended.
struct BattleOutcome {
  int Seed = 0;
  std::array<std::string, 2> Bots;
  int Winner = -1;  // the seat, 0 or 1; -1 while nobody has won
  int DurationMs = 0;
  std::array<int, 2> Lives{};
  int WaveSegment = 0;          // the last one reached, from 0
  int Commands = 0;             // completed on the device, the set-up's included
  std::uint64_t StateHash = 0;  // 0 when the simulator wasn't asked for it

  bool IsTimeout() const { return DurationMs > BattleCalculationSystem::TimeLimitMs; }
};

/// One line of JSON, the same for the same outcome in every build.
std::string ToJsonLine(const BattleOutcome& outcome);

/// The whole game but its window, room and player, set up to play bots against each other. Its
/// profile lives in memory only; its clock moves only in its battles.
class Simulator : Pinned {
 public:
  explicit Simulator(const GameDataProvider& gameData);

  /// One battle between the seats' bots, from its seed; the battle before it is closed first, and
  /// the player is put back as it was before the first battle. The first seat is played by its bot,
  /// or by `policy` with the first bot's deck and levels, a move each `thinkMs` at most.
  BattleOutcome Run(const BotEntity& first, const BotEntity& second, int seed,
                    PlayerPolicy policy = PlayerPolicy::Bot,
                    int thinkMs = PlayerMoves::DefaultThinkMs);

  /// Whether each outcome carries the state's hash, which only a comparison of runs reads.
  bool HashesState = true;

  ManualTimeProvider Time;
  MemoryPreferences Preferences;
  Client Game;
  ManualUpdateSystem Loop{Game.Core.Updates, Time};
  BattleCalculationSystem Battles;

 private:
  static ClientSetup MakeSetup(const GameDataProvider& gameData, const IClock& clock,
                               const ITimeProvider& time, IPreferences& preferences);

  GameContext _newPlayer;  // as the warm-up left it, before any battle
  int _commands = 0;       // of the battle under way
  Subscription _counting;
};

}  // namespace quarn
