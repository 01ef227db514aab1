/*
 * Works out where a mob stands from its spawn time, speed changes and teleports, storing nothing.
 * GetCell takes the distance from DistanceWalked, which sums one stretch per speed change and asks
 * SpeedAfter for the speed of the next. The speed changes must be sorted by start time.
 */
#include "commands/mobs/mob_movement_rpc_service.h"

#include <algorithm>
#include <span>

namespace quarn {
namespace {

using SpeedChanges = std::span<const ChangeSpeedTriggerModel>;

/// The speed from `change` on, for a mob that has come to it at `speedBefore`.
float SpeedAfter(const ChangeSpeedTriggerModel& change, float speedBefore, SpeedChanges all) {
  if (change.Type == ChangeSpeedType::Inifinite) return change.Speed;

  const int time = change.StartTime;
  float speed = change.Speed;
  for (const ChangeSpeedTriggerModel& other : all) {
    const bool isStillSlowing = other.Type == ChangeSpeedType::FiniteEnd &&
                                other.CorrespondingStartTime < time && time < other.StartTime;
    // With slow-downs over 1000-3000 and 2000-5000, the end at 3000 falls inside the second, so
    // the mob keeps its speed until 5000.
    if (isStillSlowing && change.Type == ChangeSpeedType::FiniteEnd) return speedBefore;
    // An earlier lasting slow-down still caps the speed that a finite one's end would restore.
    if (other.Type == ChangeSpeedType::Inifinite && other.StartTime < time)
      speed = std::min(speed, other.Speed);
  }
  return speed;
}

/// In cells, teleports aside.
float DistanceWalked(const MobModel& mob, float normalSpeed, int battleTime) {
  const auto sinceSpawn = [&](int time) { return std::int64_t{time} - mob.SpawnBattleTime; };
  const std::int64_t elapsed = std::max<std::int64_t>(sinceSpawn(battleTime), 0);

  float distance = 0;  // cells x 1000
  float speed = normalSpeed;
  std::int64_t walkedUpTo = 0;
  for (const ChangeSpeedTriggerModel& change : mob.SpeedChanges) {
    const std::int64_t start = std::max<std::int64_t>(sinceSpawn(change.StartTime), 0);
    if (start > elapsed) break;
    // At speed 1.5, halved after 2000 ms, 5000 ms give 3000 + 2250, or 5.25 cells.
    distance += speed * static_cast<float>(start - walkedUpTo);
    walkedUpTo = start;
    speed = SpeedAfter(change, speed, mob.SpeedChanges);
  }
  return (distance + speed * static_cast<float>(elapsed - walkedUpTo)) / 1000;
}

}  // namespace

PathCell MobMovementRpcService::GetCell(const BattleContext& board, int battleTime,
                                        const MobModel& mob) const {
  const float distance = DistanceWalked(mob, _speeds.SpeedOf(mob.Entity->Type), battleTime);
  const int wholeCells = TruncateToInt(distance);
  const int index = SaturatingSub(wholeCells, mob.TeleportCellsCount);
  const int length = Count(board.Map->Path);

  // A teleport past the start leaves the mob on cell 0 without progress.
  if (index < 0 || !(distance > 0)) return {};
  if (index >= length) return {.Index = length - 1};
  return {.Index = index, .Progress = distance - static_cast<float>(wholeCells)};
}

}  // namespace quarn
