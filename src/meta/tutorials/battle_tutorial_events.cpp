/*
 * Carries out the tutorial's scripted builds, pauses and mob spawns. Builds go through the tower
 * system and are limited by a counted allowance, while pauses, resumes and spawns are sent as
 * commands stamped with the provider's time. Building and spawning do nothing while the local
 * player has no board.
 */
#include "meta/tutorials/battle_tutorial_events.h"

#include "commands/match/match_records.h"
#include "commands/match/tutorial_records.h"
#include "commands/mobs/mob_records.h"
#include "core/log/log.h"

namespace quarn {

void BuildTowerTutorialSystem::BuildTower() {
  const BattleContext* board = _match.GetOwnContext();
  const auto& ids = _settings.BuildTowersIds;
  if (_enableToBuild <= 0 || !board) return;
  // An empty list must stop here, because the remainder below would divide by zero.
  if (ids.empty()) {
    Log::Error("[Tutorial] No towers to build in the tutorial settings");
    return;
  }
  const int standing = Count(board->SpawnedTowers);
  // The towers standing choose the next id, wrapping round: with 3 ids and 4 towers, 4 % 3 = 1
  // picks the second.
  _towers.SpawnTower(ids[static_cast<std::size_t>(standing) % ids.size()], /*isEnemy=*/false);
  // Offline, a placement lands at once: a build that didn't leaves the allowance as it was.
  if (Count(board->SpawnedTowers) > standing) SetEnableToBuild(_enableToBuild - 1);
}

Subscription PauseTutorialBattleSystem::Pause(std::int64_t pauseAfterMs,
                                              std::function<void()> onPauseCallback) {
  // The time is read when the timer fires, not when the pause is asked for. The callback runs
  // after the command is invoked and must not be empty, as calling an empty `std::function`
  // throws.
  return _timers.After(pauseAfterMs, [this, callback = std::move(onPauseCallback)] {
    _invoker.Invoke(PauseTutorialCommandData{.Time = _time.GetTime()});
    callback();
  });
}

void PauseTutorialBattleSystem::Resume() {
  _invoker.Invoke(ResumeBattleCommandData{.Time = _time.GetTime()});
}

void SpawnMobsTutorialSystem::SpawnMobs(const std::string& mobId, int count) {
  const BattleContext* board = _match.GetOwnContext();
  if (!board) return;
  // Read once, so all the mobs of one call share a spawn time.
  const int spawnTime = _time.GetBattleTime(*board);
  for (int i = 0; i < count; ++i) {
    // Each mob gets two new ids, one for each side. A count of 0 or less sends nothing.
    const Guid senderSide = _guids.New();
    const Guid enemySide = _guids.New();
    _invoker.Invoke(SpawnMobCommandData{.MobId = mobId,
                                        .SpawnTime = spawnTime,
                                        .SenderSide = true,
                                        .EnemySide = false,
                                        .SenderSideGuid = senderSide,
                                        .EnemySideGuid = enemySide,
                                        .OverrideHealth = 100});
  }
}

}  // namespace quarn
