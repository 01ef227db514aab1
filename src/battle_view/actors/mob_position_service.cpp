/*
 * Works out where on the battle screen a point of the path lies. The mob and fraction lookups both
 * reduce their input to a path cell and leave the rest to GetCellPosition. Without a board or map,
 * the result is a zero vector.
 */
#include "battle_view/actors/mob_position_service.h"

#include <cmath>

namespace quarn {

QVector3D MobPositionService::GetMobPosition(const MobModel& mob, bool isEnemy) const {
  const BattleContext* board = _match.GetSide(isEnemy);
  if (!board || !board->Map) return {};
  return GetCellPosition(_movement.GetCell(*board, mob), isEnemy, mob.ZOffset);
}

QVector3D MobPositionService::GetCellPosition(PathCell cell, bool isEnemy, float zOffset) const {
  const BattleContext* board = _match.GetSide(isEnemy);
  if (!board || !board->Map || board->Map->Path.empty()) return {};
  const std::vector<PathNodeEntity>& path = board->Map->Path;
  const int length = Count(path);
  const auto centre = [&](int index) {
    return _map.GetMapPosition(path[index].X, path[index].Y, isEnemy, board);
  };
  // The last node has no next one to glide towards, so it and anything beyond it stop here, before
  // centre(cell.Index + 1) could read past the path.
  if (cell.Index >= length - 1) return centre(length - 1);
  if (cell.Index < 0) return centre(0);
  const QVector3D from = centre(cell.Index);
  const QVector3D to = centre(cell.Index + 1);
  const QVector3D at = from + (to - from) * cell.Progress;
  // Replaces the map's own z: cell 4 at 0.5 on a path of 10 nodes gives 0.45, plus the mob's
  // offset.
  const float depth =
      (static_cast<float>(cell.Index) + cell.Progress) / static_cast<float>(length) + zOffset;
  return {at.x(), at.y(), depth};
}

QVector3D MobPositionService::GetProgressPosition(float fraction, bool isEnemy) const {
  const BattleContext* board = _match.GetSide(isEnemy);
  if (!board || !board->Map || board->Map->Path.empty()) return {};
  // With 10 nodes, 0.37 becomes 3.7, which is cell 3 at 0.7. A fraction of 1 becomes cell 10,
  // which GetCellPosition takes as the last node.
  const float steps = fraction / (1.0f / static_cast<float>(board->Map->Path.size()));
  const float index = std::floor(steps);
  return GetCellPosition({static_cast<int>(index), steps - index}, isEnemy, 0);
}

}  // namespace quarn
