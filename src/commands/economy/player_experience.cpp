/*
 * Converts between total experience and level, and applies gains and penalties to the profile. The
 * level is derived from the total each time, so the two can't disagree after `AddExp`.
 */
#include "commands/economy/player_experience.h"

#include <algorithm>

#include "core/log/log.h"
#include "core/util/numbers.h"

namespace quarn {

// With ranges 100, 200 and 300, level 1 begins at 0 and level 3 at 300.
int GetExperienceForLevel(const PlayerLevelsSettingsEntity& levels, int level) {
  int total = 0;
  for (int index = 0; index + 1 < level && index < Count(levels.LevelRanges); ++index) {
    total = SaturatingAdd(total, levels.LevelRanges[index]);
  }
  return total;
}

int GetLevelByExperience(const PlayerLevelsSettingsEntity& levels, int exp) {
  int level = 0;
  std::int64_t levelEnd = 0;
  for (const int range : levels.LevelRanges) {
    ++level;
    levelEnd += range;
    // With the same ranges, 99 gives level 1 and 100 gives level 2. Past the last range the level
    // stays at the last one.
    if (levelEnd > exp) break;
  }
  return level;
}

void ExpPlayerRpcSystem::AddExp(int exp) const {
  if (exp == 0) return;
  _profile.Exp = std::max(SaturatingAdd(_profile.Exp, exp), 0);
  // A penalty lowers `Exp` but not this peak.
  _profile.MaxReachedExp = std::max(_profile.Exp, _profile.MaxReachedExp);
  _profile.Level = GetLevelByExperience(_levels, _profile.Exp);
  Log::Info("AddExp:{} EXP:{}", exp, _profile.Exp);
  _analytics.SetByType(AnalyticsPropertyType::Exp);
}

}  // namespace quarn
