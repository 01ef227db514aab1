/*
 * Adds arriving mobs to a board's list with an entry time and health, and later takes dead ones
 * off again. SpawnMob settles the time first, because GetHealth counts waves, or living mobs for a
 * boss, at that moment.
 */
#include "commands/mobs/spawn_mob_rpc_system.h"

#include <algorithm>

#include "commands/waves/wave_rules.h"

namespace quarn {
namespace {

constexpr int DeadMobListedMs = 5000;  // bullets and records on their way still name it

}  // namespace

void SpawnMobRpcSystem::SpawnMob(BattleContext* board, const MobArrival& arrival) const {
  const MatchContext& match = _match.GetContext();
  if (!board || !match.HasMobsAfoot()) return;

  int time = arrival.Time;
  if (!arrival.IgnoreSpawnTimeOffset) {
    const int spacing = _settings.BattleSettings.MinMobSpawnTimeOffset;
    // With the last mob at 10000 and a spacing of 500, an arrival at 10200 enters at 10500, while
    // one at 11000 keeps its time.
    time = std::max(time, SaturatingAdd(board->LastMobSpawnedTime, spacing));
  }
  const int health =
      arrival.OverrideHealth > 0 ? arrival.OverrideHealth : GetHealth(*board, arrival.Entity, time);

  auto mob = CreateMob(_settings.MobHpSettings, arrival.Entity,
                       {.Guid = arrival.Guid,
                        .Level = match.CurrentWaveSegment,
                        .StartBattleTime = time,
                        .OverrideHealth = health,
                        .ZOffset = _random.Range(0.001f, 0.01f)});
  if (!mob) return;
  board->SpawnedMobs.push_back(std::move(mob));
  // Keeps the adjusted time, not the requested one, so that mobs arriving together queue up one
  // spacing apart. A mob that couldn't be created leaves it untouched.
  board->LastMobSpawnedTime = time;
}

int SpawnMobRpcSystem::GetHealth(const BattleContext& board, const MobEntity& entity,
                                 int battleTime) const {
  const WaveSegmentEntity* segment =
      GetCurrentSegment(_settings.WavesSettings, _match.GetContext());
  if (!segment) return -1;

  if (entity.IsBoss) {
    int health = segment->BossBaseHealth;
    // A kill that the room put ahead of the boss counts, whatever time its record bears.
    for (const auto& mob : _mobs.GetAliveMobs(board, battleTime)) {
      if (!mob->IsGone()) health = SaturatingAdd(health, mob->MaxHealth);
    }
    return health;
  }

  const auto* row =
      FindBy(segment->WaveSegmentMobEntities, &WaveSegmentMobEntity::MobType, entity.Type);
  if (!row) return -1;
  const int waves = CountWavesPassed(*segment, *row, board, battleTime);
  // A base of 100 and a step of 20 after 3 waves give 160.
  return SaturatingAdd(row->MobBaseHealth, SaturatingMul(row->MobHealthStep, waves));
}

void SpawnMobRpcSystem::CleanDeadMobs(int battleTime) const {
  if (!_match.GetContext().HasMobsAfoot()) return;
  for (BattleContext* board : _match.GetBattleContexts()) {
    std::erase_if(board->SpawnedMobs, [&](const auto& mob) {
      // A mob that died at 10000 is dropped once the time passes 15000. Saturating keeps a very
      // late death from wrapping round to a negative time and being dropped at once.
      return mob->IsGone() && SaturatingAdd(mob->DieTime, DeadMobListedMs) < battleTime;
    });
  }
}

}  // namespace quarn
