/*
 * Checks mobs, their health and loot by level, and the wave segments that spawn them. CheckMobs
 * goes through the Mobs table first, then the settings that are keyed by mob type, then the
 * segments, which refer to mobs by id. Segments go through CheckSegment whether they come from the
 * settings or from the table.
 */
#include <fmt/core.h>

#include "core/util/enums.h"
#include "data/game_data/checks/checks.h"

namespace quarn {
namespace {

void CheckSegment(const GameDataProvider& data, const WaveSegmentEntity& segment,
                  const Place& place) {
  place.RequireAtLeast(1, "Duration", segment.Duration);
  place.RequireAtLeast(1, "BossBaseHealth", segment.BossBaseHealth);
  place.RequireAny("AvailableBosses", segment.AvailableBosses);
  for (const std::string& id : segment.AvailableBosses) {
    // RequireIn gives back the mob it found, so an unknown id and a mob that is no boss are
    // reported as different faults.
    if (!place.RequireIn(data.Mobs, "AvailableBosses", id).IsBoss) {
      place["AvailableBosses"].Fail(fmt::format(R"("{}" is no boss)", id));
    }
  }

  for (const WaveSegmentMobEntity& row : segment.WaveSegmentMobEntities) {
    const Place rowPlace = place["WaveSegmentMobEntities"][row.Id];
    rowPlace.RequireIn(data.Mobs, "MobId", row.MobId);
    rowPlace.RequireAtLeast(0, "StartSpawnOffset", row.StartSpawnOffset);
    // A row may spawn no mobs, but it needs at least one wave.
    rowPlace.RequireAtLeast(0, "WaveMobCount", row.WaveMobCount);
    rowPlace.RequireAtLeast(1, "WaveCount", row.WaveCount);
    // Comes after the lower bounds on Duration and WaveCount, so WaveInterval isn't called with
    // values below them.
    rowPlace.Require(segment.WaveInterval(row) > 0, "WaveCount", "leaves no time between waves");
  }
}

void CheckSequence(const GameDataProvider& data, std::string_view member,
                   const std::vector<WaveSegmentEntity>& segments) {
  const Place place = InFile("Settings")["WavesSettings"][member];
  // A sequence in the settings can't be empty, whereas the WaveSegments table may be.
  if (segments.empty()) place.Fail("is empty");
  for (const WaveSegmentEntity& segment : segments) CheckSegment(data, segment, place[segment.Id]);
}

/// The levels run from 0 without a gap, and each knows every mob.
void CheckHealth(const GameDataProvider& data) {
  const auto& rows = data.Settings.MobHpSettings.Settings;
  const Place place = InFile("Settings")["MobHpSettings"]["Settings"];
  if (rows.empty()) place.Fail("is empty");

  // With n rows, each level from 0 to n - 1 must be found, which leaves no space for gaps or
  // repeats. Rows with the levels 0, 1 and 3 fail at 2. Their order in the list is free, so `i` is
  // a level in this search but a position in the path below.
  for (int i = 0; i < Count(rows); ++i) {
    if (!FindBy(rows, &MobHpSettingEntity::Level, i)) {
      place.Fail(fmt::format("no row has the Level {}", i));
    }
    const Place health = place[i]["HealthMap"];
    for (const MobEntity& mob : data.Mobs) {
      health.Require(TryGet(rows[i].HealthMap, mob.Type) > 0, EnumName(mob.Type), "has no health");
    }
  }
}

void CheckKillLoot(const GameDataProvider& data) {
  const MobsLootSettingsEntity& settings = data.Settings.MobsLootSettingsEntity;
  const Place place = InFile("Settings")["MobsLootSettingsEntity"];
  // Only Level 1 is demanded; unlike the health rows, these may have gaps.
  place.Require(FindBy(settings.Settings, &MobLootSettingEntity::Level, 1), "Settings",
                "no row has the Level 1");

  for (int i = 0; i < Count(settings.Settings); ++i) {
    for (const auto& [type, loot] : settings.Settings[i].Loot) {
      // An entry without loot is allowed and skipped.
      if (loot) CheckLoot(data, *loot, place["Settings"][i]["Loot"][EnumName(type)]);
    }
  }
  CheckLoot(data, settings.BossLoot, place["BossLoot"]);
}

}  // namespace

void CheckMobs(const GameDataProvider& data) {
  for (const MobEntity& mob : data.Mobs) {
    const Place place = InFile("Mobs")[mob.Id];
    place.Require(data.Settings.MobsSpeedSettings.SpeedOf(mob.Type) > 0, "Type",
                  "has no Speed in the settings' MobsSpeedSettings");
    // GetMob gives null when no mob has the type, so one mob of each type is enough.
    if (mob.Type == MobType::BossSpawner) {
      place.Require(data.GetMob(MobType::Small) && data.GetMob(MobType::Medium), "Type",
                    "its skill needs a Small and a Medium mob");
    }
  }
  CheckHealth(data);
  CheckKillLoot(data);

  CheckSequence(data, "WaveSegments", data.Settings.WavesSettings.WaveSegments);
  CheckSequence(data, "CoopWaveSegments", data.Settings.WavesSettings.CoopWaveSegments);
  for (const WaveSegmentEntity& segment : data.WaveSegments) {
    CheckSegment(data, segment, InFile("WaveSegments")[segment.Id]);
  }
}

}  // namespace quarn
