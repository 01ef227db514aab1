#include "battle/waves/mobs_skills_system.h"

#include <stdexcept>

#include "battle/mobs/own_mobs.h"

namespace quarn {

MobsSkillsSystem::MobsSkillsSystem(std::span<CustomCooldownMobSkillSystemBase* const> skills,
                                   const MatchContextProvider& match, const ITimeProvider& time)
    : _match(match), _time(time) {
  for (CustomCooldownMobSkillSystemBase* skill : skills) {
    if (!_skills.emplace(skill->Type(), skill).second)
      throw std::invalid_argument(fmt::format("Two skills for {}", EnumName(skill->Type())));
  }
}

void MobsSkillsSystem::FixedUpdate() {
  const MatchContext& match = _match.GetContext();
  const BattleContext* own = _match.GetOwnContext();
  if (match.Phase != BattlePhase::Boss || !match.Is(BattleStatus::InBattle)) return;
  if (!own || !own->IsHost) return;

  for (const bool isEnemy : {false, true}) {
    // Looked up again: a skill's record may have ended the match.
    if (BattleContext* board = _match.GetSide(isEnemy)) ProcessBoard(*board);
  }
}

void MobsSkillsSystem::ProcessBoard(BattleContext& board) {
  const int battleTime = _time.GetBattleTime(board);
  // In co-op the partner's boss may walk the row that the boards share; it casts on its own board.
  for (const auto& mob : GetOwnAliveMobs(board, battleTime)) {
    CustomCooldownMobSkillSystemBase* const* skill = Find(_skills, mob->Entity->Type);
    if (skill) (*skill)->ProcessSkills(board, *mob, battleTime);
  }
}

}  // namespace quarn
