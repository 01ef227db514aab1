#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "data/match/match_context.h"

namespace quarn {

/// How a mine's or spikes' damage lands: as an attack of the tower that laid them, worked out and
/// filed by the attack loop, so that it crits while that tower stands and shows like a shot. The
/// loop is a neighbour of these systems; the client plugs it in.
class IBattlegroundAttacks {
 public:
  virtual ~IBattlegroundAttacks() = default;

  /// None when neither the tower nor the mob is on a board.
  virtual std::optional<ScheduledDamage> CreateDamage(const Guid& source, const MobModel& mob,
                                                      int damage,
                                                      std::int64_t attackTime) const = 0;

  /// Files the damages on the board of `isEnemy`, due at `scheduledTime` (battle ms). Nothing goes
  /// for no damages.
  virtual void ScheduleAttack(const Guid& source, std::span<const ScheduledDamage> damages,
                              int scheduledTime, bool isEnemy, AttackVisualType visualType,
                              float additionalProgress) const = 0;
};

}  // namespace quarn
