#include "battle/combat/targeting/tower_target_service.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <utility>

#include "battle/combat/strategy_table.h"
#include "commands/waves/wave_rules.h"
#include "core/util/collections.h"

namespace quarn {
namespace {

using CT = CharacteristicsType;
using Shot = TowerTargetService::Shot;

int TargetCount(const Shot& shot) {
  return shot.Characteristics.GetInt(shot.Tower, CT::EnemiesCount, 1);
}

/// The first `count` (all of them by default) in the order of one key per mob, `keyOf` worked out
/// for each mob in turn before sorting, as a stable sort puts them: mobs of equal keys keep their
/// order. Ties are broken by place, so a plain sort, which takes no buffer, and a partial one give
/// that order too.
template <class KeyOf, class Compare>
Actors<MobModel> SortedBy(const Actors<MobModel>& mobs, const KeyOf& keyOf, Compare compare,
                          int count = IntMax) {
  using Key = decltype(keyOf(std::declval<const MobModel&>()));
  std::vector<std::pair<Key, std::size_t>> order;  // each mob's key beside its place
  order.reserve(mobs.size());
  for (std::size_t i = 0; i < mobs.size(); ++i) order.emplace_back(keyOf(*mobs[i]), i);
  const auto before = [&](const auto& a, const auto& b) {
    if (compare(a.first, b.first)) return true;
    return !compare(b.first, a.first) && a.second < b.second;
  };
  const auto kept = static_cast<std::size_t>(std::clamp(count, 0, Count(mobs)));
  std::ranges::partial_sort(order, order.begin() + static_cast<std::ptrdiff_t>(kept), before);
  Actors<MobModel> sorted;
  sorted.reserve(kept);
  for (std::size_t i = 0; i < kept; ++i) sorted.push_back(mobs[order[i].second]);
  return sorted;
}

float Progress(const Shot& shot, const MobModel& mob) {
  const PathCell cell = shot.Movement.GetCell(shot.Side, mob);
  return static_cast<float>(cell.Index) + cell.Progress;
}

std::vector<float> Progresses(const Shot& shot, const Actors<MobModel>& mobs) {
  std::vector<float> progress;
  progress.reserve(mobs.size());
  for (const auto& mob : mobs) progress.push_back(Progress(shot, *mob));
  return progress;
}

Actors<MobModel> FurthestFirst(const Shot& shot, const Actors<MobModel>& mobs, int count = IntMax) {
  return SortedBy(
      mobs, [&](const MobModel& mob) { return Progress(shot, mob); }, std::greater<>{}, count);
}

/// One draw per mob, in their order.
Actors<MobModel> Shuffled(Shot& shot, const Actors<MobModel>& mobs, int count = IntMax) {
  return SortedBy(
      mobs, [&](const MobModel&) { return shot.Side.Random.NextInt(); }, std::less<>{}, count);
}

Actors<MobModel> Where(const Actors<MobModel>& mobs, auto predicate) {
  Actors<MobModel> kept;
  std::ranges::copy_if(mobs, std::back_inserter(kept),
                       [&](const auto& mob) { return predicate(*mob); });
  return kept;
}

Actors<MobModel> FirstN(Shot& shot) {
  return FurthestFirst(shot, shot.Candidates, TargetCount(shot));
}

Actors<MobModel> RandomN(Shot& shot) {
  return Shuffled(shot, shot.Candidates, TargetCount(shot));
}

/// Everyone within the range of the furthest, however many.
Actors<MobModel> FirstAoe(Shot& shot) {
  const auto range = static_cast<float>(shot.Characteristics.GetInt(shot.Tower, CT::AoeRange, 0));
  const Actors<MobModel> sorted = FurthestFirst(shot, shot.Candidates);
  const std::vector<float> progress = Progresses(shot, sorted);
  Actors<MobModel> hit;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    if (std::abs(progress[i] - progress[0]) < range) hit.push_back(sorted[i]);
  }
  return hit;
}

Actors<MobModel> FirstNUnpoisoned(Shot& shot) {
  const auto clean = Where(shot.Candidates, [](const MobModel& mob) { return !mob.Poison; });
  return FurthestFirst(shot, clean, TargetCount(shot));
}

Actors<MobModel> Fat(Shot& shot) {
  return SortedBy(
      shot.Candidates, [](const MobModel& mob) { return mob.Health; }, std::greater<>{},
      TargetCount(shot));
}

/// The furthest of those that can still be slowed, or of all when none can.
Actors<MobModel> Unfreezed(Shot& shot) {
  const int limit = shot.Characteristics.GetInt(shot.Tower, CT::MaxFreezes, 0);
  const auto preferred =
      Where(shot.Candidates, [&](const MobModel& mob) { return mob.FreezeCounter < limit; });
  return FurthestFirst(shot, preferred.empty() ? shot.Candidates : preferred, TargetCount(shot));
}

/// A draw among those with armour left to crack, made up from the rest when too few.
Actors<MobModel> RandomNArmored(Shot& shot) {
  const int limit = shot.Characteristics.GetInt(shot.Tower, CT::MaxArmorDecreases, 1);
  const int count = TargetCount(shot);
  const auto isCracked = [&](const MobModel& mob) {
    return Count(mob.ArmorDecrease.Triggers) >= limit;
  };
  Actors<MobModel> first = Shuffled(shot, Where(shot.Candidates, std::not_fn(isCracked)), count);
  if (Count(first) == count) return first;
  Actors<MobModel> result = Shuffled(shot, Where(shot.Candidates, isCracked), count - Count(first));
  result.insert(result.end(), first.begin(), first.end());
  return result;
}

constexpr std::pair<TowerSelectEnemyType, TowerTargetService::Rule> AllRules[] = {
    {TowerSelectEnemyType::FirstN, FirstN},
    {TowerSelectEnemyType::RandomN, RandomN},
    {TowerSelectEnemyType::FirstAoe, FirstAoe},
    {TowerSelectEnemyType::FirstNUnpoisoned, FirstNUnpoisoned},
    {TowerSelectEnemyType::Fat, Fat},
    {TowerSelectEnemyType::Unfreezed, Unfreezed},
    {TowerSelectEnemyType::RandomNArmored, RandomNArmored},
};

}  // namespace

TowerTargetService::TowerTargetService(const MatchContextProvider& match, const ITimeProvider& time,
                                       const SpawnedMobRpcService& mobs,
                                       const MobMovementRpcService& movement,
                                       const TowerCharacteristicsService& characteristics)
    : _match(match),
      _time(time),
      _mobs(mobs),
      _movement(movement),
      _characteristics(characteristics),
      _rules(MakeStrategyTable<7>(AllRules, "target choices")) {}

Actors<MobModel> TowerTargetService::GetTargets(const SpawnedTowerModel& tower,
                                                bool isEnemy) const {
  BattleContext* side = _match.GetSide(isEnemy);
  const Rule rule = StrategyFor(_rules, tower.Entity->SelectEnemyType);
  if (!side || !_match.GetContext().Is(BattleStatus::InBattle) || !rule) return {};
  const int now = _time.GetBattleTime(*side);
  Actors<MobModel> alive = _mobs.GetAliveMobs(*side, now);
  // One that this device's hits on their way will kill is no target: on a slow link the towers
  // would spend shot after shot on it until the room answers. Nor is one hidden at the path's
  // end, which no hit can stop any more while it waits for the host's report, nor one that the
  // boss's coming has swept away while the host waits to send it.
  const std::vector<Guid>& through = side->LocalCache.InactiveMobs;
  const MatchContext& match = _match.GetContext();
  std::erase_if(alive, [now, &through, &match](const auto& mob) {
    return mob->Health <= mob->DamageOnItsWay(now) || Contains(through, mob->Guid) ||
           IsSwept(match, *mob, now);
  });
  Shot shot{tower, *side, _characteristics, _movement, std::move(alive)};
  if (shot.Candidates.empty()) return {};  // and no draw
  return rule(shot);
}

float GetMobDistance(const MatchContextProvider& match, const MobMovementRpcService& movement,
                     const MobModel& mob, float positionProgress, bool isEnemy) {
  const BattleContext* side = match.GetSide(isEnemy);
  if (!side) return std::numeric_limits<float>::max();
  const PathCell cell = movement.GetCell(*side, mob);
  const float point = static_cast<float>(Count(side->Map->Path)) * positionProgress;
  return std::abs(static_cast<float>(cell.Index) + cell.Progress - point);
}

}  // namespace quarn
