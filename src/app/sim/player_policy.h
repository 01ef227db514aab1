#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/bots/bot_actions.h"
#include "data/game_data/game_data_provider.h"

// A stand-in for a person at the board, for balancing: the bot plays by its table's weights, which
// is not how a new player plays. These play the starting deck as a person would, at a person's
// pace.

namespace quarn {

/// How the simulated player's seat is played.
enum class PlayerPolicy {
  Bot,       // by the seat's bot, as in any simulation
  Sensible,  // builds when it can pay, stacks equal pairs (a joker with any) on a crowded board,
             // powers up the attacking kind with the most stacks when that is cheaper than the
             // next tower or none can be built
  Builder,   // only builds, never stacks nor powers up
  Eager,     // as Sensible, but merges every equal pair at once, however empty the board
};

/// Null for a name that is none of "bot", "sensible", "builder", "eager".
std::optional<PlayerPolicy> ParsePlayerPolicy(std::string_view name);

/// The seat of a player who has just started: the starting deck, or `deck` (filled up to five at
/// random as a bot's is), every card at level 1, no moves of a bot's own.
BotEntity NewPlayerSeat(const GameDataProvider& gameData,
                        const std::vector<std::string>& deck = {});

/// `bot` with `towers` first in its deck, before its own picks; a full deck drops its last picks,
/// and a tower takes the fixed level of the pick whose place it takes. To see what one tower does
/// for a bot.
BotEntity BotSeatWith(const BotEntity& bot, const std::vector<std::string>& towers);

/// Plays one board as a person would: one move at a time, a moment to think between moves.
class PlayerMoves {
 public:
  /// Towers on the board from which a sensible player starts merging pairs.
  static constexpr std::size_t CrowdedBoard = 10;
  /// A person's move, seeing and tapping, takes about this long, in ms.
  static constexpr int DefaultThinkMs = 900;

  PlayerMoves(PlayerPolicy policy, const BotActionService& rules, int thinkMs = DefaultThinkMs)
      : _policy(policy), _rules(rules), _thinkMs(thinkMs) {}

  /// Called before every step of the battle; makes at most one move.
  void Play(BattleContext& board, int battleTimeMs);

 private:
  bool Stack(BattleContext& board) const;
  bool PowerUp(const BattleContext& board) const;
  bool Spawn(const BattleContext& board) const;

  PlayerPolicy _policy;
  const BotActionService& _rules;
  int _thinkMs;           // between two moves
  int _nextMoveTime = 0;  // battle ms
};

}  // namespace quarn
