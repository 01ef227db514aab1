#pragma once

#include <span>

#include "battle/waves/mob_skills.h"

namespace quarn {

/// The host's bosses using their skills, on each board during the boss phase.
class MobsSkillsSystem {
 public:
  /// Throws `std::invalid_argument` for two skills of one type of mob.
  MobsSkillsSystem(std::span<CustomCooldownMobSkillSystemBase* const> skills,
                   const MatchContextProvider& match, const ITimeProvider& time);

  void FixedUpdate();

 private:
  void ProcessBoard(BattleContext& board);

  OrderedMap<MobType, CustomCooldownMobSkillSystemBase*> _skills;
  const MatchContextProvider& _match;
  const ITimeProvider& _time;
};

}  // namespace quarn
