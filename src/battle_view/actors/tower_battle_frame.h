#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/entities/tower_entity.h"

namespace quarn {

/// The battle frames of each quality, one sprite per stack level from 1 up.
struct TowerBattleFrames {
  std::map<TowerQuality, std::vector<std::string>> Frames;

  /// Our art: a frame shape per quality, with a socket lit per stack level.
  static TowerBattleFrames Drawn();

  /// The frame of a tower of `quality` on stack `level`; empty to keep the frame shown. A quality
  /// without frames draws the common ones; a stack above the highest frame (a stacking boss makes
  /// such) shows the highest one. Errors are logged.
  std::string FrameFor(TowerQuality quality, int level) const;
};

class SpawnedTowerActor;

/// Dresses `actor` as a tower of `entity` on stack level `stacks`: its stone, its frame, and an
/// outline of `stacks` + 2 corners that unfolds anew.
void DrawTower(SpawnedTowerActor& actor, const TowerEntity& entity, int stacks,
               const TowerBattleFrames& frames);

}  // namespace quarn
