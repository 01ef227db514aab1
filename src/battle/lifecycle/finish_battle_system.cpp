/*
 * Ends the match from completed records: a hit that has emptied a board's lives, or a leave by a
 * player who has a board.
 */
#include "battle/lifecycle/finish_battle_system.h"

#include "core/constants/sound_map.h"

namespace quarn {

void FinishBattleSystem::FinishBattle(const Guid& winner) {
  MatchContext& match = _match.GetContext();
  if (!match.IsUnderWay()) return;
  _sound.Play(SoundMap::BattleEnd);
  // The winner is stored before the status changes, so whatever reacts to Finished already finds
  // it.
  match.Winner = winner;
  match.Status.Set(BattleStatus::Finished);
}

void FinishBattleSystem::HandleRpcCommandCompleted(const RpcCommandData& record) {
  const Guid& player = record->PlayerId;
  if (record.Is<HitPlayerCommandData>()) {
    _sound.Play(SoundMap::PlayerHpLost);
    // In co-op a leak costs the partner a life too, and it may be the partner's last.
    const bool isCoop = _match.GetContext().BattleType == BattleType::ClassicCoop;
    for (const bool isPartner : {false, true}) {
      if (isPartner && !isCoop) break;
      const BattleContext* board = _match.GetBattleContext(player, isPartner);
      // The hit player's board is looked at before the partner's; the first one at 0 lives or
      // fewer loses to its own enemy.
      if (board && board->LifeCount <= 0) return FinishBattle(_match.GetEnemyId(board->PlayerId));
    }
  } else if (record.Is<LeaveBattleCommandData>() && _match.GetBattleContext(player)) {
    FinishBattle(_match.GetEnemyId(player));
  }
}

}  // namespace quarn
