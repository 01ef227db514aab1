#pragma once

#include <string>
#include <vector>

#include "core/records/fields.h"
#include "core/util/collections.h"
#include "core/util/numbers.h"

namespace quarn {

enum class MobType {
  None,
  Small,
  Medium,
  Huge,
  SimpleBoss,
  BossSpawner,
  BossShuffler,
  BossStacker
};

enum class CustomMobsEntityParams {
  SkillCooldown,  // battle ms; a mob without one has no skill
};

/// One kind of mob or boss.
struct MobEntity {
  std::string Id;
  std::string IconAddress;
  MobType Type{};
  bool EnemyRespawn = false;  // when killed, it comes back on the opponent's board
  bool IsBoss = false;
  OrderedMap<CustomMobsEntityParams, int> CustomParams;

  QUARN_FIELDS(Id, IconAddress, Type, EnemyRespawn, IsBoss, CustomParams)
};

/// One row of a segment: a kind of mob that comes in evenly spaced, ever stronger waves.
struct WaveSegmentMobEntity {
  std::string Id;
  std::string MobId;
  quarn::MobType MobType{};  // the mobs that take their health from this row
  int StartSpawnOffset = 0;  // seconds into the segment
  int MobBaseHealth = 0;
  int MobHealthStep = 0;  // added with each wave
  int WaveMobCount = 0;
  int WaveCount = 0;

  QUARN_FIELDS(Id, MobId, MobType, StartSpawnOffset, MobBaseHealth, MobHealthStep, WaveMobCount,
               WaveCount)
};

/// A stretch of waves that ends with a boss.
struct WaveSegmentEntity {
  std::string Id;
  int Duration = 0;  // seconds
  std::vector<WaveSegmentMobEntity> WaveSegmentMobEntities;
  std::vector<std::string> AvailableBosses;
  int BossBaseHealth = 0;

  /// Milliseconds between two waves of a row; 0 for a row without waves.
  int WaveInterval(const WaveSegmentMobEntity& row) const {
    return row.WaveCount == 0 ? 0 : SaturatingMul(Duration, 1000) / row.WaveCount;
  }

  QUARN_FIELDS(Id, Duration, WaveSegmentMobEntities, AvailableBosses, BossBaseHealth)
};

}  // namespace quarn
