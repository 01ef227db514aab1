#pragma once

#include "commands/profile/progress_ports.h"
#include "data/entities/global_settings.h"
#include "data/player/game_context.h"

namespace quarn {

/// The total experience at which a level begins.
int GetExperienceForLevel(const PlayerLevelsSettingsEntity& levels, int level);

/// A table of n ranges gives the levels 1 to n.
int GetLevelByExperience(const PlayerLevelsSettingsEntity& levels, int exp);

/// The one place where the local player's experience and level change.
class ExpPlayerRpcSystem {
 public:
  ExpPlayerRpcSystem(const PlayerLevelsSettingsEntity& levels, PublicOnlineContext& profile,
                     IAnalyticsRpcSystem& analytics)
      : _levels(levels), _profile(profile), _analytics(analytics) {}

  /// A negative amount is a penalty, and may cost a level.
  void AddExp(int exp) const;

 private:
  const PlayerLevelsSettingsEntity& _levels;
  PublicOnlineContext& _profile;
  IAnalyticsRpcSystem& _analytics;
};

}  // namespace quarn
