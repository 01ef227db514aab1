#pragma once

#include "data/match/match_context.h"

namespace quarn {

/// What tells one type of battle from another.
enum class BattleTypeAction {
  RespawnEnemyMob,  // a killed mob comes back on the opponent's board
  SpawnBoss,
  MirrorMobKillReward,  // a kill pays the partner too
  MirrorMobPlayerHit,   // a leak costs the partner a life too
};

bool Allows(BattleType battleType, BattleTypeAction action);

/// Past the end the last segment repeats. Null for a negative index or an empty list.
const WaveSegmentEntity* GetWaveSegment(const WavesSettingsEntity& waves, BattleType battleType,
                                        int index);

inline const WaveSegmentEntity* GetCurrentSegment(const WavesSettingsEntity& waves,
                                                  const MatchContext& match) {
  return GetWaveSegment(waves, match.BattleType, match.CurrentWaveSegment);
}

/// How many of the row's intervals have passed on the board; below 0 well ahead of its first wave.
int CountWavesPassed(const WaveSegmentEntity& segment, const WaveSegmentMobEntity& row,
                     const BattleContext& board, int battleTime);

/// The wave number that players see: those of all rows, of this segment and the ones before it.
int GetCurrentWave(const WavesSettingsEntity& waves, const MatchContext& match,
                   const BattleContext& board, int battleTime);

}  // namespace quarn
