/*
 * Answers the questions that waves raise in battle: what a battle type permits, which segment is
 * on, and how many waves have passed. The functions keep no state and compute from the settings
 * and contexts passed in. `GetCurrentWave` builds on the others, going from segment to rows to
 * waves passed. Times are in battle milliseconds, and sums are done wide or saturating, so that
 * extreme settings end at the limits of `int` instead of overflowing.
 */
#include "commands/waves/wave_rules.h"

#include <algorithm>

namespace quarn {

bool Allows(BattleType battleType, BattleTypeAction action) {
  switch (action) {
    case BattleTypeAction::RespawnEnemyMob:
      return battleType == BattleType::ClassicPvp;
    case BattleTypeAction::SpawnBoss:
      return battleType == BattleType::ClassicPvp || battleType == BattleType::ClassicCoop;
    case BattleTypeAction::SweepForBoss:
      return battleType == BattleType::ClassicPvp;
    case BattleTypeAction::MirrorMobKillReward:
    case BattleTypeAction::MirrorMobPlayerHit:
      return battleType == BattleType::ClassicCoop;
  }
  // Reached by a value outside the enum, which permits nothing. The switch has no default case, so
  // a compiler can warn when a new action isn't handled.
  return false;
}

const WaveSegmentEntity* GetWaveSegment(const WavesSettingsEntity& waves, BattleType battleType,
                                        int index) {
  const auto& segments =
      battleType == BattleType::ClassicCoop ? waves.CoopWaveSegments : waves.WaveSegments;
  // With 3 segments, index 5 becomes 2, the last one. With none, the bound is -1, which no list
  // holds.
  return ElementAt(segments, std::min(index, Count(segments) - 1));
}

bool IsSwept(const MatchContext& match, const MobModel& mob, std::int64_t battleTime) {
  // The sweep's own moment counts: with a `SweepTime` of 60000, a hit at 60000 is void and one at
  // 59999 stands. Bosses are exempt at any time.
  return match.Phase == BattlePhase::MobWaves && !mob.Entity->IsBoss &&
         battleTime >= match.SweepTime;
}

int FirstWaveTime(const WaveSegmentMobEntity& row, const BattleContext& board) {
  // The offset is in seconds: a segment started at 20000 with an offset of 3 gives 23000.
  return SaturatingAdd(board.StartWaveSegmentTime, SaturatingMul(row.StartSpawnOffset, 1000));
}

int CountWavesPassed(const WaveSegmentEntity& segment, const WaveSegmentMobEntity& row,
                     const BattleContext& board, int battleTime) {
  const int interval = segment.WaveInterval(row);
  // A row without an interval never repeats, and dividing by 0 must be avoided.
  if (interval == 0) return 0;
  // Widened before subtracting, as the difference may not fit an `int`. Division drops the
  // fraction: with a first wave at 10000 and an interval of 5000, time 14999 gives 0 and 20000
  // gives 2.
  return Saturate((std::int64_t{battleTime} - FirstWaveTime(row, board)) / interval);
}

int GetCurrentWave(const WavesSettingsEntity& waves, const MatchContext& match,
                   const BattleContext& board, int battleTime) {
  const WaveSegmentEntity* current = GetCurrentSegment(waves, match);
  if (!current) return 0;

  std::int64_t wave = 0;
  for (int index = 0; index < match.CurrentWaveSegment; ++index) {
    // Needs no null check: `current` was found, so the list isn't empty and indices from 0 up have
    // a segment. Past the end the last segment is added again for each repeat.
    for (const auto& row : GetWaveSegment(waves, match.BattleType, index)->WaveSegmentMobEntities)
      wave += row.WaveCount;
  }
  for (const auto& row : current->WaveSegmentMobEntities)
    wave += CountWavesPassed(*current, row, board, battleTime);
  return Saturate(wave);
}

}  // namespace quarn
