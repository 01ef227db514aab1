/*
 * Looks through the waiting chameleons on each fixed step of a battle, and draws a new kind and
 * stack level for those whose time has passed. Process gathers the turns of one board and sends
 * them as a single command, or none if no tower is due.
 */
#include "battle/towers/chameleon_tower_system.h"

#include <vector>

#include "battle/towers/tower_systems.h"

namespace quarn {

int ChameleonStacks(int stacks, int up, int down, int r) {
  if (stacks < MaxTowerStacks && up > 0 && r <= up) return stacks + 1;
  // Both chances share one draw. With `up` 30 and `down` 20, a draw of 10 climbs, 45 drops and 70
  // changes nothing; at the highest level the climb is closed, so 10 drops as well.
  if (down > 0 && stacks > 1 && r <= SaturatingAdd(up, down)) return stacks - 1;
  return stacks;
}

void ChameleonTowerSystem::FixedUpdate() {
  BattleContext* own = _match.GetOwnContext();
  if (!own || !_match.GetContext().Is(BattleStatus::InBattle)) return;
  const int now = _time.GetBattleTime(*own);
  Process(*own, now);
  // The bot's board is judged by the own board's battle time.
  if (BattleContext* enemy = _match.GetEnemyContext(); enemy && enemy->IsBot) Process(*enemy, now);
}

void ChameleonTowerSystem::Process(BattleContext& board, int battleTime) {
  // A tower that left the board another way (a stacking, a boss's shuffle) will never turn.
  std::erase_if(board.ChameleonTowerDetails, [&](const ChameleonTowerDetails& pending) {
    return !FindActor(board.SpawnedTowers, pending.TowerId);
  });

  std::vector<ApplyChameleonDetailsModel> turns;
  // The erase above leaves only entries whose tower is on the board, so the lookup below needs no
  // null check.
  for (const ChameleonTowerDetails& pending : board.ChameleonTowerDetails) {
    if (!(static_cast<float>(battleTime) > pending.ConversionTime)) continue;
    const auto tower = FindActor(board.SpawnedTowers, pending.TowerId);

    std::vector<const TowerEntity*> kinds;
    for (const TowerEntity* kind : board.SelectedTowerSet.Towers) {
      if (kind->Id != tower->Entity->Id) kinds.push_back(kind);
    }
    // A deck of nothing else keeps the chameleon as it is, still waiting.
    const auto* kind = board.Random.Pick(kinds);
    if (!kind) continue;

    int stacks = tower->Stacks;
    if (Contains(tower->Entity->Effects, TowerEffect::RandomStackChameleon)) {
      stacks = board.Random.Range(1, MaxTowerStacks);
    } else {
      const int down =
          _characteristics.GetInt(*tower, CharacteristicsType::ChameleonStackDownChance, 0);
      const int up =
          _characteristics.GetInt(*tower, CharacteristicsType::ChameleonStackUpChance, 0);
      // With both chances at 0 no number is drawn, and the board's generator stays where it was.
      if (down > 0 || up > 0)
        stacks = ChameleonStacks(stacks, up, down, board.Random.Range(0, 100));
    }
    turns.push_back({.Tower = pending.TowerId,
                     .NewTower = _guids.New(),
                     .NewTowerId = (*kind)->Id,
                     .Stacks = stacks});
  }
  if (turns.empty()) return;
  _invoker.Invoke(ApplyChameleonTowerCommandData{.TargetPlayer = board.PlayerId,
                                                 .TowerDetails = ToNullableList(turns)});
}

}  // namespace quarn
