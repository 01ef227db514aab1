#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/entities/battle_settings.h"
#include "data/match/actor_model.h"

namespace quarn {

/// One hit that a mob took.
struct Damage {
  int Value = 0;
  std::int64_t Time = 0;  // battle ms

  QUARN_FIELDS(Value, Time)
};

struct Poison {
  int Damage = 0;    // of each tick
  int NextTime = 0;  // battle ms
  int Interval = 0;  // ms
  Guid SourceTower;

  QUARN_FIELDS(Damage, NextTime, Interval, SourceTower)
};

struct ArmorDecreaseTrigger {
  int BattleTime = 0;  // from which it counts
  float DecreaseValue = 0;

  QUARN_FIELDS(BattleTime, DecreaseValue)
};

/// The cracks in a mob's armour.
struct ArmorDecrease {
  std::vector<ArmorDecreaseTrigger> Triggers;

  QUARN_FIELDS(Triggers)

  /// The extra share of damage that the mob takes at that time.
  float GetDecreaseModifier(std::int64_t battleTime) const;
};

enum class ChangeSpeedType { Inifinite, FiniteStart, FiniteEnd };

/// A change of a mob's speed.
struct ChangeSpeedTriggerModel {
  int StartTime = 0;  // battle ms
  ChangeSpeedType Type{};
  float Speed = 0;                 // path cells a second
  int CorrespondingStartTime = 0;  // of a `FiniteEnd`: when the slow-down that it ends began
  quarn::FreezeType FreezeType{};

  QUARN_FIELDS(StartTime, Type, Speed, CorrespondingStartTime, FreezeType)
};

/// A mob on a path. It stores no position: that follows from these members and the battle time.
struct MobModel : ActorModel {
  const MobEntity* Entity = nullptr;
  int MaxHealth = 0;
  int Health = 0;
  int SpawnBattleTime = 0;  // may lie ahead
  float ZOffset = 0;        // drawing order only; differs between devices
  std::vector<Damage> ReceivedDamages;
  std::vector<ChangeSpeedTriggerModel> SpeedChanges;  // sorted by `StartTime`
  OrderedMap<quarn::Guid, int> ActionBlockTimes;      // until when each source must spare it
  std::optional<quarn::Poison> Poison;
  int TeleportCellsCount = 0;  // how far it has been sent back
  int FreezeCounter = 0;       // lasting slow-downs taken
  int DieTime = 0;             // battle ms of its death or leak; 0 or less while it lives
  std::optional<int> NextSkillInvokeBattleTime;  // none until a boss has first used its skill
  quarn::ArmorDecrease ArmorDecrease;
  // What this device's towers have aimed at the mob and the room has yet to bring back as hits,
  // from the moment each tower decided: its own, kept out of the state.
  std::vector<Damage> DamagesOnTheirWay;

  QUARN_FIELDS(Entity, MaxHealth, Health, SpawnBattleTime, ZOffset, ReceivedDamages, SpeedChanges,
               ActionBlockTimes, Poison, TeleportCellsCount, FreezeCounter, DieTime,
               NextSkillInvokeBattleTime, ArmorDecrease)

  /// What this device's attacks and hits on their way will take off the mob. One aimed more than
  /// `LostAfterMs` ago went with a lost link and will be raised again, or never.
  int DamageOnItsWay(int battleTime) const;
  /// One of them of that damage has arrived, or will never land.
  void ForgetDamageOnItsWay(int damage);
  static constexpr int LostAfterMs = 10'000;

  /// Killed, leaked or swept away. Commands ask this rather than compare times: two devices stamp
  /// their records, so the next one may bear a time from before the death.
  bool IsGone() const { return DieTime > 0; }

  bool IsDeadAt(int battleTime) const { return IsGone() && battleTime >= DieTime; }
  bool IsAliveAt(int battleTime) const {
    return battleTime >= SpawnBattleTime && !IsDeadAt(battleTime);
  }
};

/// What a new mob is made from.
struct MobSpawn {
  quarn::Guid Guid;
  int Level = 0;  // the wave segment's index
  int StartBattleTime = 0;
  int OverrideHealth = 0;  // 0 or less takes the health table's
  float ZOffset = 0;
};

/// Null, with an error line, when the mob needs a health that the table lacks.
std::shared_ptr<MobModel> CreateMob(const MobsHpSettingsEntity& healthTable,
                                    const MobEntity& entity, const MobSpawn& spawn);

}  // namespace quarn
