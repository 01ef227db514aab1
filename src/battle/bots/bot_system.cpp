/*
 * Plays each bot's board on the fixed step, outside tutorials. A bot carries out its stored plan
 * once its time has come, then draws the next plan and wait.
 */
#include "battle/bots/bot_system.h"

namespace quarn {

void BotSystem::FixedUpdate() {
  const MatchContext& match = _match.GetContext();
  if (_settings.DisableBotLogic || match.BattleType == BattleType::Tutorial) return;
  for (BattleContext* board : {_match.GetOwnContext(), _match.GetEnemyContext()}) {
    if (board && board->Bot.Entity && board->IsBot && match.Is(BattleStatus::InBattle))
      Play(*board);
  }
}

void BotSystem::Play(BattleContext& board) {
  BotModel& bot = board.Bot;
  const int now = _time.GetBattleTime(board);
  if (now < bot.NextActionTime) return;
  // A plan overdue by more than `StalePlanMs` is dropped, so a bot that can't afford its move
  // doesn't wait for it forever.
  if (now > SaturatingAdd(bot.NextActionTime, StalePlanMs)) bot.NextAction = BattleAction::None;

  if (bot.NextAction == BattleAction::None ||
      !_actions.CheckNextActionAvailability(board, bot.NextAction).IsPossible)
    bot.NextAction = _actions.GetNextAction(board);
  // A move it can't afford yet is waited for, not changed.
  if (!_actions.CheckCurrentActionAvailability(board, bot.NextAction)) return;

  // Kept because the wait depends on the move just made.
  const BattleAction made = bot.NextAction;
  _executor.Execute(board);
  bot.NextActionTime = SaturatingAdd(now, _actions.GetNextActionTimeOffset(made));
  bot.NextAction = _actions.GetNextAction(board);
}

}  // namespace quarn
