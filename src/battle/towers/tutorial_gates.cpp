/*
 * Answers the tutorial's questions from the local player's board as it stands now: which tower a
 * stacking gives, and whether a kind may be powered up.
 */
#include "battle/towers/tutorial_gates.h"

#include <algorithm>

namespace quarn {

const TowerEntity* StackTowersTutorialService::GetStackResultTower() const {
  const BattleContext* own = _match.GetOwnContext();
  const auto& ids = _settings.StackTowersIds;
  if (!own || ids.empty()) return nullptr;
  const auto placed = std::ranges::count_if(own->SpawnedTowers,
                                            [](const auto& tower) { return tower->Stacks > 0; });
  // The place in the list comes from the stacked towers now standing, not from a counter: with 3
  // ids and 4 such towers, 4 % 3 picks ids[1].
  return own->SelectedTowerSet.FindTower(ids[static_cast<std::size_t>(placed) % ids.size()]);
}

bool PowerUpTowerTutorialService::CanPowerUp(std::string_view towerId) const {
  const BattleContext* own = _match.GetOwnContext();
  if (!_isEnabled || !own) return false;
  const bool stands = std::ranges::any_of(own->SpawnedTowers, [&](const auto& tower) {
    return tower && tower->Entity && tower->Entity->Id == towerId;
  });
  return stands && _rules.CanPowerUp(towerId, own->PlayerId, /*checkMoney=*/true).IsPossible;
}

}  // namespace quarn
