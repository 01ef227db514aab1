#pragma once

#include <array>

#include "battle/towers/tower_systems.h"
#include "data/economy/wallet_provider.h"

// The bot's three moves, each a small strategy laid out by `BattleAction`: whether it will be
// possible (and at what price), whether it is possible now, how long the bot waits after it, and
// how it is made through the same systems as the player's buttons.

namespace quarn {

/// What the bot's moves stand on.
struct BotRules {
  const MatchContextProvider& Match;
  const WalletProvider& Wallets;
  const PowerUpTowerRpcService& PowerUpRules;
  SpawnTowerSystem& Spawner;
  PowerUpTowerSystem& PowerUps;
  StackTowersSystem& Stacker;
  RandomService& Random;  // the game's own: the bot's choices never travel
  const ItemEntity& BattleCurrency;
};

/// Whether a move will be possible, and what it would take.
struct BotMoveOffer {
  bool IsPossible = false;
  int AmountNeeded = 0;  // the price less what the bot holds
  int Price = 0;
};

/// One of the bot's moves.
struct BotMove {
  int MinTimeOffset = 0;  // ms after the move, inclusive
  int MaxTimeOffset = 0;  // exclusive
  BotMoveOffer (*CheckNext)(const BotRules&, const BattleContext&) = nullptr;
  bool (*CheckCurrent)(const BotRules&, const BattleContext&) = nullptr;
  bool (*Execute)(const BotRules&, BattleContext&) = nullptr;

  explicit operator bool() const { return Execute != nullptr; }
};

/// The moves by `BattleAction`; an empty one for None.
using BotMoves = std::array<BotMove, 4>;
BotMoves MakeBotMoves();

/// Chooses the bot's moves and their spacing.
class BotActionService {
 public:
  /// After a move without a strategy.
  static constexpr int DefaultTimeOffset = 500;

  explicit BotActionService(const BotRules& rules) : _rules(rules), _moves(MakeBotMoves()) {}

  /// Impossible, with zeros, for a move without a strategy.
  BotMoveOffer CheckNextActionAvailability(const BattleContext& board, BattleAction action) const;
  bool CheckCurrentActionAvailability(const BattleContext& board, BattleAction action) const;

  /// Drawn by the bot's weights among the moves that will be possible; a power-up only when it is
  /// cheaper than the next tower. None when nothing is possible, or nothing possible has a weight.
  BattleAction GetNextAction(const BattleContext& board) const;

  /// ms to wait after `action`.
  int GetNextActionTimeOffset(BattleAction action) const;

  /// Null for a move without a strategy.
  const BotMove* MoveFor(BattleAction action) const;

  const BotRules& Rules() const { return _rules; }

 private:
  BotRules _rules;
  BotMoves _moves;
};

/// Makes the bot's planned move.
class BotActionSystem {
 public:
  explicit BotActionSystem(const BotActionService& actions) : _actions(actions) {}

  /// False when the planned move has no strategy, or it found nothing to do.
  bool Execute(BattleContext& board) const;

 private:
  const BotActionService& _actions;
};

}  // namespace quarn
