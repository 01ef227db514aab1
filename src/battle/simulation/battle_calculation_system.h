#pragma once

#include <functional>

#include "battle/simulation/manual_update_system.h"
#include "commands/road/invoke_command_system.h"
#include "core/random/guid.h"
#include "data/game_data/map_repository.h"
#include "data/player/game_context.h"

namespace quarn {

/// Plays a PvP battle between two bots on this device, with no screen and no room, in steps of
/// 100 ms of a manual clock, as fast as the processor goes.
class BattleCalculationSystem {
 public:
  /// How long a battle may run before it is given up, in ms.
  static constexpr int TimeLimitMs = 10 * 60 * 1000;
  static constexpr int StepMs = 100;

  /// What a simulation stands on.
  struct Tools {
    const GameDataProvider& GameData;
    const PrivateOnlineContext& Account;  // whose crit both seats join with
    MatchContextProvider& Match;
    MapRepository& Maps;
    RandomService& Random;  // the global one, of the decks
    GuidSource& Guids;
    InvokeCommandSystem& Invoker;
    RoomConnectionInfoSystem& Connection;
    ManualTimeProvider& Time;
    ManualUpdateSystem& Loop;
  };

  explicit BattleCalculationSystem(const Tools& tools) : _tools(tools) {}

  /// Sets a battle up, the clock at 0, after closing whatever battle came before. Both seats join
  /// with the account's crit, as a bot in the game shares the crit of the player it faces. Every
  /// generator restarts from `seed`, so a battle depends on its bots and its seed alone; the two
  /// boards' own generators get 2 * seed - 1 and 2 * seed.
  void Simulate(const BotEntity& firstBot, const BotEntity& secondBot, int seed = 1);

  /// Closes the battle under way or finished, if any, and clears the match.
  void Close();

  /// Plays the battle until a side has no lives left, or the time limit has passed. Given
  /// `ownMoves`, the own board is played by it, called before each step with the battle time in ms,
  /// in place of its bot.
  void CalculateBattle(const std::function<void(BattleContext&, int)>& ownMoves = {});

 private:
  bool IsUnderWay() const;

  Tools _tools;
};

/// The nickname that the first bot plays under.
inline constexpr const char* SimulatedPlayerName = "Moorhen";

}  // namespace quarn
