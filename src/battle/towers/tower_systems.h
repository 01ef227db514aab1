#pragma once

#include <string_view>
#include <vector>

#include "battle/towers/tutorial_gates.h"
#include "commands/road/invoke_command_system.h"
#include "commands/towers/tower_rules.h"

// What the build button, drag and drop, the power-up buttons and the bot call. Each asks the rules
// first and sends a command only for what they allow; the commands carry everything, so nothing
// here keeps state.

namespace quarn {

/// The highest stack level: such a tower stacks no further.
inline constexpr int MaxTowerStacks = 5;

/// Buys a random tower of the deck onto a random free tile.
class SpawnTowerSystem {
 public:
  SpawnTowerSystem(const MatchContextProvider& match, const SpawnTowerRpcService& placement,
                   InvokeCommandSystem& invoker, RandomService& random, int tileSeed,
                   GuidSource& guids)
      : _match(match),
        _placement(placement),
        _invoker(invoker),
        _random(random),
        _tiles(tileSeed),
        _guids(guids) {}

  /// `isEnemy` for the opponent's board, which this device plays when it is a bot's.
  void SpawnTower(bool isEnemy);
  void SpawnTower(std::string_view towerId, bool isEnemy);

  /// Restarts the tile draws from each join's seed, so that where towers go depends on the battle
  /// alone and not on how many towers the battles before it built.
  void HandleRpcCommandCompleted(const RpcCommandData& record);

 private:
  const MatchContextProvider& _match;
  const SpawnTowerRpcService& _placement;
  InvokeCommandSystem& _invoker;
  RandomService& _random;  // the game's own, for the deck
  RandomService _tiles;    // apart from the game's draws, for where a tower goes
  GuidSource& _guids;
};

/// Which towers may merge, and what merging gives.
class StackTowersService {
 public:
  StackTowersService(const MatchContextProvider& match, const StackTowersTutorialService& tutorial)
      : _match(match), _tutorial(tutorial) {}

  /// Of one kind (or either stacks with any), on one stack level below the highest.
  bool TowersCanBeStacked(const SpawnedTowerModel& tower,
                          const SpawnedTowerModel& destinationTower) const;

  /// A deck tower drawn from the player's own board's random source, whatever the two towers were;
  /// the tutorial's in a tutorial. Null without a board or a deck.
  const TowerEntity* GetStackResultTower(const Guid& playerId) const;

  /// The player's towers that `tower` could be merged into, in board order; itself among them when
  /// it qualifies.
  std::vector<SpawnedTowerModel*> GetAvailableStackTowers(const Guid& playerId,
                                                          const SpawnedTowerModel& tower) const;

 private:
  const MatchContextProvider& _match;
  const StackTowersTutorialService& _tutorial;
};

/// Merges a dragged tower into another, or swaps them when the dragged one can replace.
class StackTowersSystem {
 public:
  StackTowersSystem(const MatchContextProvider& match, const StackTowersService& rules,
                    InvokeCommandSystem& invoker, GuidSource& guids)
      : _match(match), _rules(rules), _invoker(invoker), _guids(guids) {}

  /// True when a stacking was sent; a swap answers false.
  bool StackTowers(const SpawnedTowerModel& tower, const SpawnedTowerModel& destinationTower,
                   const Guid& playerId);

 private:
  const MatchContextProvider& _match;
  const StackTowersService& _rules;
  InvokeCommandSystem& _invoker;
  GuidSource& _guids;
};

/// Raises a kind of tower for the rest of the battle, when the rules allow and it can be paid.
class PowerUpTowerSystem {
 public:
  PowerUpTowerSystem(const MatchContextProvider& match, const PowerUpTowerRpcService& rules,
                     const PowerUpTowerTutorialService& tutorial, InvokeCommandSystem& invoker)
      : _match(match), _rules(rules), _tutorial(tutorial), _invoker(invoker) {}

  /// Whether the player may power that kind up now: in the tutorial's battle only as its steps
  /// allow, elsewhere as the rules and the purse do.
  bool CanPowerUpTower(const TowerEntity& tower, const Guid& playerId) const;
  /// True when the power-up was sent.
  bool TryPowerUpTower(const TowerEntity& tower, const Guid& playerId);

  /// The bot's: the most numerous kind on the board that can be powered up.
  bool TryPowerUpBestPossibleTower(const BattleContext& board);

 private:
  const MatchContextProvider& _match;
  const PowerUpTowerRpcService& _rules;
  const PowerUpTowerTutorialService& _tutorial;
  InvokeCommandSystem& _invoker;
};

}  // namespace quarn
