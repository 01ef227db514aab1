#include "battle/mobs/mob_movement_system.h"

#include <algorithm>

#include "battle/mobs/own_mobs.h"
#include "commands/waves/wave_rules.h"
#include "core/loop/update_system.h"

namespace quarn {

// Each board walks its own list: in co-op the partner's mobs on the shared row leak from the
// partner's board, not from this one.

// The first hit that takes a player's last life ends the battle, so when both boards lose their
// last life in the same step, the board walked first would always lose. The rules don't decide
// such a tie; the boards take turns going first, one fixed step each.
bool MobMovementSystem::IsWalkedBackwards() const {
  const BattleContext* own = _match.GetOwnContext();
  return own && (_time.GetBattleTime(*own) / FixedStepMs) % 2 != 0;
}

void MobMovementSystem::PresenterStep() {
  const MatchContext& match = _match.GetContext();
  if (!match.Is(BattleStatus::InBattle)) return;
  const BattleContext* own = _match.GetOwnContext();
  if (!own) {
    Log::Error("matchContext.Status.Value:{}", EnumName(match.Status.Value()));
    return;
  }
  const bool isHost = own->IsHost;
  std::vector<IMobPresenter*> presenters = _presenters;
  if (IsWalkedBackwards()) std::ranges::reverse(presenters);
  for (IMobPresenter* presenter : presenters) CheckBoard(*presenter, isHost);
}

void MobMovementSystem::CheckBoard(IMobPresenter& presenter, bool isHost) {
  BattleContext* board = _match.GetSide(presenter.IsEnemy());
  if (!board || !_match.GetContext().Is(BattleStatus::InBattle)) return;

  for (const auto& mob : GetOwnAliveMobs(*board, _time.GetBattleTime(*board))) {
    if (!Contains(board->LocalCache.InactiveMobs, mob->Guid)) {
      PathCell cell;
      if (!IsAtEnd(*board, *mob, cell)) {
        presenter.MoveMob(*mob, cell);
        continue;
      }
      board->LocalCache.InactiveMobs.push_back(mob->Guid);
      presenter.HideMob(*mob);
    }
    // Elsewhere the mob waits, hidden, for the host's report.
    if (isHost) ReportWhenDue(*board, *mob);
    if (!_match.GetContext().Is(BattleStatus::InBattle)) return;  // that was the last life
  }
}

void MobMovementSystem::HeadlessStep() {
  // As on a screen, only the host reports leaks; the other device would report them twice.
  const BattleContext* own = _match.GetOwnContext();
  const bool isHost = !own || own->IsHost;
  std::vector<BattleContext*> boards = _match.GetBattleContexts();
  if (IsWalkedBackwards()) std::ranges::reverse(boards);
  for (BattleContext* board : boards) {
    if (!_match.GetContext().Is(BattleStatus::InBattle)) return;
    for (const auto& mob : GetOwnAliveMobs(*board, _time.GetBattleTime(*board))) {
      if (!Contains(board->LocalCache.InactiveMobs, mob->Guid)) {
        PathCell cell;
        if (!IsAtEnd(*board, *mob, cell)) continue;
        board->LocalCache.InactiveMobs.push_back(mob->Guid);
      }
      if (!isHost) continue;
      ReportWhenDue(*board, *mob);
      if (!_match.GetContext().Is(BattleStatus::InBattle)) return;  // that was the last life
    }
  }
}

void MobMovementSystem::ReportWhenDue(BattleContext& board, const MobModel& mob) {
  std::vector<Guid>& reported = board.LocalCache.ReportedLeaks;
  if (Contains(reported, mob.Guid)) return;
  int horizon = _channel.HeardEveryoneUntil(_time.GetBattleTime(board));
  if (IsSwept(_match.GetContext(), mob, horizon)) horizon = _match.GetContext().SweepTime - 1;
  const PathCell cell = _movement.GetCell(board, horizon, mob);
  if (cell.Index < Count(board.Map->Path) - 1) return;
  reported.push_back(mob.Guid);
  _hits.HitPlayer(board.PlayerId, mob);
}

bool MobMovementSystem::IsAtEnd(const BattleContext& board, const MobModel& mob,
                                PathCell& cell) const {
  cell = _movement.GetCell(board, mob);
  return cell.Index >= Count(board.Map->Path) - 1;
}

}  // namespace quarn
