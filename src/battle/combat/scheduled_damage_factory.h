#pragma once

#include <cstdint>
#include <optional>

#include "battle/towers/tower_characteristics_service.h"
#include "commands/towers/tower_rules.h"
#include "data/match/time_provider.h"

namespace quarn {

/// What a damage does besides hurting; null for nothing.
using DamageEffects = Nullable<std::vector<DamageEffect>>;

/// Works out one damage at once, crit and armour included, so that it can travel as it lands.
class ScheduledDamageFactory {
 public:
  ScheduledDamageFactory(const MatchContextProvider& match,
                         const TowerCharacteristicsService& characteristics,
                         const CritService& crits, const ITimeProvider& time)
      : _match(match), _characteristics(characteristics), _crits(crits), _time(time) {}

  /// From the tower's characteristics: `damage`, grown with its time on the board and the
  /// opponent's stackings, times `modifier` unless that is None. A kill takes the mob's whole
  /// health, though the crit is still drawn.
  ScheduledDamage Create(const SpawnedTowerModel& source, const MobModel& mob,
                         CharacteristicsType damage, CharacteristicsType modifier, bool killMob,
                         const DamageEffects& effects) const;

  /// A damage already worked out, to which the tower, if any, adds its crit.
  ScheduledDamage Create(const SpawnedTowerModel* source, const MobModel& mob, int damage,
                         std::int64_t attackTime, const DamageEffects& effects) const;

  /// For a mine, spikes or a poison, which crit only while the tower that laid them stands. None
  /// when neither the tower nor the mob is on a board.
  std::optional<ScheduledDamage> Create(const Guid& source, const MobModel& mob, int damage,
                                        std::int64_t attackTime,
                                        const DamageEffects& effects) const;

 private:
  /// The crit, drawn from the tower's own board.
  bool RollCrit(const SpawnedTowerModel& source, BattleContext& board, int& damage) const;

  const MatchContextProvider& _match;
  const TowerCharacteristicsService& _characteristics;
  const CritService& _crits;
  const ITimeProvider& _time;
};

}  // namespace quarn
