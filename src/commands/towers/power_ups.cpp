#include "commands/towers/power_ups.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "core/util/numbers.h"

namespace quarn {

PowerUpOffer PowerUpTowerRpcService::CanPowerUp(std::string_view towerId, const Guid& playerId,
                                                bool checkMoney) const {
  const BattleContext* board = _match.GetBattleContext(playerId);
  if (!board) return {};
  return CanPowerUp(towerId, *board, _wallets.GetAmount(_settings.BaseBattleCurrency.Id, playerId),
                    checkMoney);
}

PowerUpOffer PowerUpTowerRpcService::CanPowerUp(std::string_view towerId,
                                                const BattleContext& board, int balance,
                                                bool checkMoney) const {
  const int level = TryGet(board.PowerUpLevels, towerId, 0);
  PowerUpOffer offer{.Price = GetUpgradePrice(level)};
  offer.AmountNeeded = SaturatingSub(offer.Price, balance);
  offer.IsPossible = level >= 0 && level < Count(_settings.TowerUpgradesPrice) &&
                     (!checkMoney || balance >= offer.Price);  // as `CanPay` holds it
  return offer;
}

BestPowerUp PowerUpTowerRpcService::CanPowerUpBestPossibleTower(const BattleContext& board,
                                                                bool checkMoney) const {
  // The bot asks this on every step while it saves up, so the kinds are counted in place: a board
  // holds a handful of them, and the towers of one kind share their entity, which is looked for
  // first. A kind is made only when no kind before has the tower's entity or its id, so the first
  // kind with the entity is also the first with the id.
  struct Kind {
    const TowerEntity* Entity;
    int Count;
    std::size_t Order;  // of its first tower
  };
  std::array<Kind, 16> few{};
  std::vector<Kind> many;  // only for a board of more kinds than `few` holds
  std::size_t kindCount = 0;
  for (const auto& tower : board.SpawnedTowers) {
    Kind* const first = many.empty() ? few.data() : many.data();
    Kind* const last = first + kindCount;
    Kind* kind =
        std::find_if(first, last, [&](const Kind& each) { return each.Entity == tower->Entity; });
    if (kind == last) {
      kind = std::find_if(first, last,
                          [&](const Kind& each) { return each.Entity->Id == tower->Entity->Id; });
    }
    if (kind != last) {
      ++kind->Count;
      continue;
    }
    if (kindCount == few.size() && many.empty()) many.assign(few.begin(), few.end());
    if (many.empty()) {
      few[kindCount] = {tower->Entity, 1, kindCount};
    } else {
      many.push_back({tower->Entity, 1, kindCount});
    }
    ++kindCount;
  }
  // The most numerous first, and kinds of one count in the order they came: as a stable sort,
  // without the buffer that one takes.
  const std::span kinds(many.empty() ? few.data() : many.data(), kindCount);
  std::ranges::sort(kinds, [](const Kind& a, const Kind& b) {
    return a.Count != b.Count ? a.Count > b.Count : a.Order < b.Order;
  });

  BestPowerUp best;
  const BattleContext* found = kinds.empty() ? nullptr : _match.GetBattleContext(board.PlayerId);
  if (!found) return best;
  const int balance = _wallets.GetAmount(_settings.BaseBattleCurrency.Id, board.PlayerId);
  for (const Kind& kind : kinds) {
    best.Offer = CanPowerUp(kind.Entity->Id, *found, balance, checkMoney);
    if (best.Offer.IsPossible) {
      best.TowerId = kind.Entity->Id;
      break;
    }
  }
  return best;
}

bool PowerUpTowerRpcService::CanPowerUpAnyTower(const BattleContext& board) const {
  // The bot asks this on every step while it saves up. Short of the cheapest level's price no kind
  // can be powered up, whatever its level, so the kinds aren't counted until then.
  const auto cheapest = std::ranges::min_element(_settings.TowerUpgradesPrice);
  if (cheapest == _settings.TowerUpgradesPrice.end() ||
      _wallets.GetAmount(_settings.BaseBattleCurrency.Id, board.PlayerId) < *cheapest)
    return false;
  return !CanPowerUpBestPossibleTower(board, /*checkMoney=*/true).TowerId.empty();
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
