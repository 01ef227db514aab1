#include "commands/towers/power_ups.h"

#include <algorithm>
#include <vector>

#include "core/util/numbers.h"

namespace quarn {

PowerUpOffer PowerUpTowerRpcService::CanPowerUp(std::string_view towerId, const Guid& playerId,
                                                bool checkMoney) const {
  const BattleContext* board = _match.GetBattleContext(playerId);
  if (!board) return {};

  const int level = TryGet(board->PowerUpLevels, towerId, 0);
  const std::string& currency = _settings.BaseBattleCurrency.Id;
  PowerUpOffer offer{.Price = GetUpgradePrice(level)};
  offer.AmountNeeded = SaturatingSub(offer.Price, _wallets.GetAmount(currency, playerId));
  offer.IsPossible = level >= 0 && level < Count(_settings.TowerUpgradesPrice) &&
                     (!checkMoney || CanPay(_wallets, board->PlayerId, currency, offer.Price));
  return offer;
}

BestPowerUp PowerUpTowerRpcService::CanPowerUpBestPossibleTower(const BattleContext& board,
                                                                bool checkMoney) const {
  OrderedMap<std::string, int> counts;  // in the order of first appearance
  for (const auto& tower : board.SpawnedTowers) ++counts[tower->Entity->Id];
  std::vector<std::pair<std::string, int>> kinds(counts.begin(), counts.end());
  std::ranges::stable_sort(kinds, std::ranges::greater{}, &std::pair<std::string, int>::second);

  BestPowerUp best;
  for (const auto& [towerId, count] : kinds) {
    best.Offer = CanPowerUp(towerId, board.PlayerId, checkMoney);
    if (best.Offer.IsPossible) {
      best.TowerId = towerId;
      break;
    }
  }
  return best;
}

int PowerUpTowerRpcService::GetUpgradePrice(int level) const {
  const int* price = ElementAt(_settings.TowerUpgradesPrice, level);
  return price ? *price : 0;
}

void PowerUpTowerRpcSystem::PowerUpTower(std::string_view towerId, const Guid& playerId) const {
  BattleContext* board = _match.GetBattleContext(playerId);
  if (!board || !_rules.CanPowerUp(towerId, playerId, /*checkMoney=*/true).IsPossible) return;

  int& level = board->PowerUpLevels[std::string(towerId)];
  _wallet.Pay(_settings.BaseBattleCurrency.Id, _settings.TowerUpgradesPrice[level], playerId);
  ++level;
}

}  // namespace quarn
