#pragma once

#include "data/match/match_context.h"

namespace quarn {

/// What tells one type of battle from another.
enum class BattleTypeAction {
  RespawnEnemyMob,  // a killed mob comes back on the opponent's board
  SpawnBoss,
  MirrorMobKillReward,  // a kill pays the partner too
  MirrorMobPlayerHit,   // a leak costs the partner a life too
  SweepForBoss,         // the boss comes at its time and sweeps the waves' mobs away
};

bool Allows(BattleType battleType, BattleTypeAction action);

/// Past the end the last segment repeats. Null for a negative index or an empty list.
const WaveSegmentEntity* GetWaveSegment(const WavesSettingsEntity& waves, BattleType battleType,
                                        int index);

inline const WaveSegmentEntity* GetCurrentSegment(const WavesSettingsEntity& waves,
                                                  const MatchContext& match) {
  return GetWaveSegment(waves, match.BattleType, match.CurrentWaveSegment);
}

/// Whether the boss's coming has swept the mob away by `battleTime`. From the sweep on, a hit on
/// such a mob and its leak count for nothing, whenever their records reach the room: the boss that
/// the host sends once it has heard everyone up to the sweep meets what stood then on every board.
bool IsSwept(const MatchContext& match, const MobModel& mob, std::int64_t battleTime);

/// When the row's first wave comes on the board, in battle ms.
int FirstWaveTime(const WaveSegmentMobEntity& row, const BattleContext& board);

/// How many of the row's intervals have passed on the board; below 0 well ahead of its first wave.
int CountWavesPassed(const WaveSegmentEntity& segment, const WaveSegmentMobEntity& row,
                     const BattleContext& board, int battleTime);

/// The wave number that players see: those of all rows, of this segment and the ones before it.
int GetCurrentWave(const WavesSettingsEntity& waves, const MatchContext& match,
                   const BattleContext& board, int battleTime);

}  // namespace quarn
