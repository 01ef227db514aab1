#pragma once

#include "battle/bots/bot_actions.h"

namespace quarn {

/// Plays the boards whose `IsBot` is set: the local one in the headless simulation, and the
/// opponent's when the bot stands in for a player.
class BotSystem {
 public:
  /// A plan this far overdue is forgotten: the board has changed since it was made.
  static constexpr int StalePlanMs = 3000;

  BotSystem(const MatchContextProvider& match, const GameSettingsEntity& settings,
            const ITimeProvider& time, const BotActionService& actions,
            const BotActionSystem& executor)
      : _match(match), _settings(settings), _time(time), _actions(actions), _executor(executor) {}

  void FixedUpdate();

  /// Makes the board's next move when it is due, whether or not the bot owns the board: a stand-in
  /// for a person who plays it.
  void Play(BattleContext& board);

 private:
  const MatchContextProvider& _match;
  const GameSettingsEntity& _settings;
  const ITimeProvider& _time;
  const BotActionService& _actions;
  const BotActionSystem& _executor;
};

}  // namespace quarn
