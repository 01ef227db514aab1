#pragma once

#include <QVector3D>

#include "battle_view/actors/map_position_service.h"
#include "commands/mobs/mob_movement_rpc_service.h"

namespace quarn {

/// Turns a place on a board's path into a position on the battle screen. A mob's depth grows
/// along the path, so that the one furthest along is drawn over those behind it.
class MobPositionService {
 public:
  MobPositionService(const MatchContextProvider& match, const MobMovementRpcService& movement,
                     const MapPositionService& map)
      : _match(match), _movement(movement), _map(map) {}

  /// Where the mob stands now on that board.
  QVector3D GetMobPosition(const MobModel& mob, bool isEnemy) const;
  /// Between the centres of the cell's node and the next; at the path's ends, on their centres at
  /// the board's depth.
  QVector3D GetCellPosition(PathCell cell, bool isEnemy, float zOffset) const;
  /// That fraction of the way along the board's path, from 0 to 1.
  QVector3D GetProgressPosition(float fraction, bool isEnemy) const;

 private:
  const MatchContextProvider& _match;
  const MobMovementRpcService& _movement;
  const MapPositionService& _map;
};

}  // namespace quarn
