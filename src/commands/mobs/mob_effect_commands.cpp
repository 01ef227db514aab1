#include "commands/mobs/mob_effect_commands.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "commands/mobs/action_blocks.h"
#include "commands/road/checks.h"

namespace quarn {
namespace {

struct PoisonMobCommand {
  using Data = PoisonMobCommandData;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync = SyncFlag::Battle;

  const MatchContextProvider& Match;

  Refusal Validate(const Data& data) const {
    return Require({
        {data.Damage >= 0, "The poison's damage is negative"},
        {data.Interval > 0, "The poison never ticks, or ticks without end"},
    });
  }

  void Execute(const Data& data) const {
    MobModel* mob = Match.LocateMob(data.MobGuid).Mob;
    if (!mob) return;
    mob->Poison = Poison{.Damage = data.Damage,
                         .NextTime = SaturatingAdd(data.PoisonTime, data.Interval),
                         .Interval = data.Interval,
                         .SourceTower = data.SourceTower};
  }
};

/// Predicted on the device of the tower that cast it: over a slow link its towers would otherwise
/// aim, until the room answers, at a mob that they see still running and unfrozen. A prediction
/// that the room puts behind another record is taken back and made again after it, since the
/// freezes already taken decide what the next one does: both devices keep the room's order.
struct FreezeMobCommand {
  using Data = FreezeMobCommandData;
  static constexpr auto Type = RpcCommandType::BattleFat;
  static constexpr auto Sync = SyncFlag::BattleSpawnedMobs;

  const MatchContextProvider& Match;
  const MobsSpeedSettingsEntity& Speeds;

  Refusal Validate(const Data& data) const {
    return Require({
        {IsMeasure(data.SpeedMod), "The speed factor is no measure"},
        {IsDefined(data.FreezeType), "Unknown freeze type"},
    });
  }

  struct Memo {
    Guid Mob;
    std::vector<ChangeSpeedTriggerModel> SpeedChanges;
    int FreezeCounter = 0;
  };

  void OfflineExecute(const Data& data) const {
    MobModel* mob = Match.LocateMob(data.Mob).Mob;
    if (!mob || (data.TowerMaxFreezes > 0 && mob->FreezeCounter >= data.TowerMaxFreezes)) return;

    const float normalSpeed = Speeds.SpeedOf(mob->Entity->Type);
    const float speed = normalSpeed * data.SpeedMod;
    auto& changes = mob->SpeedChanges;
    if (!changes.empty() && speed >= changes.back().Speed) return;

    const auto add = [&](const ChangeSpeedTriggerModel& change) {
      changes.insert(std::ranges::upper_bound(changes, change.StartTime, {},
                                              &ChangeSpeedTriggerModel::StartTime),
                     change);
    };
    if (data.EndTime == 0) {
      add({data.StartTime, ChangeSpeedType::Inifinite, speed, 0, data.FreezeType});
      ++mob->FreezeCounter;
    } else {
      add({data.StartTime, ChangeSpeedType::FiniteStart, speed, 0, data.FreezeType});
      add({data.EndTime, ChangeSpeedType::FiniteEnd, normalSpeed, data.StartTime, data.FreezeType});
    }
  }

  Memo RememberPrediction(const Data& data) const {
    const MobModel* mob = Match.LocateMob(data.Mob).Mob;
    return mob ? Memo{data.Mob, mob->SpeedChanges, mob->FreezeCounter} : Memo{data.Mob};
  }

  void WithdrawPrediction(const Data&, const Memo& memo) const {
    if (MobModel* mob = Match.LocateMob(memo.Mob).Mob) {
      mob->SpeedChanges = memo.SpeedChanges;
      mob->FreezeCounter = memo.FreezeCounter;
    }
  }
};

/// Predicted, as a slow-down is, and for the same reason: the damages that this device's towers
/// work out next count it at once. Its mob takes only so many.
struct ArmorDecreaseCommand {
  using Data = ArmorDecreaseCommandData;
  static constexpr auto Type = RpcCommandType::BattleFat;
  static constexpr auto Sync = SyncFlag::Battle | SyncFlag::BattleSpawnedMobs;

  const MatchContextProvider& Match;

  Refusal Validate(const Data& data) const {
    return Require({{IsMeasure(data.DecreaseValue), "The armour decrease is no measure"}});
  }

  struct Memo {
    Guid Mob;
    std::vector<ArmorDecreaseTrigger> Triggers;
  };

  void OfflineExecute(const Data& data) const {
    MobModel* mob = Match.LocateMob(data.Mob).Mob;
    if (mob && Count(mob->ArmorDecrease.Triggers) < data.MaxDecreases)
      mob->ArmorDecrease.Triggers.push_back({data.Time, data.DecreaseValue});
  }

  Memo RememberPrediction(const Data& data) const {
    const MobModel* mob = Match.LocateMob(data.Mob).Mob;
    return mob ? Memo{data.Mob, mob->ArmorDecrease.Triggers} : Memo{data.Mob};
  }

  void WithdrawPrediction(const Data&, const Memo& memo) const {
    if (MobModel* mob = Match.LocateMob(memo.Mob).Mob) mob->ArmorDecrease.Triggers = memo.Triggers;
  }
};

struct ResetMobPositionCommand {
  using Data = ResetMobPositionCommandData;
  static constexpr auto Type = RpcCommandType::BattleFat;
  static constexpr auto Sync = SyncFlag::BattleSpawnedMobs;

  const MatchContextProvider& Match;

  Refusal Validate(const Data& data) const {
    return Require({{data.CellIndex >= 0, "A teleport only leads back"}});
  }

  void OfflineExecute(const Data& data) const {
    if (MobModel* mob = Match.LocateMob(data.MobGuid).Mob)
      mob->TeleportCellsCount = SaturatingAdd(mob->TeleportCellsCount, data.CellIndex);
  }
};

/// Predicted, so that the source can't act again while this travels.
struct BlockActionMobCommand {
  using Data = BlockActionMobCommandData;
  static constexpr auto Type = RpcCommandType::BattleFat;
  static constexpr auto Sync = SyncFlag::None;

  const MatchContextProvider& Match;

  void OfflineExecute(const Data& data) const {
    if (MobModel* mob = Match.LocateMob(data.MobGuid).Mob)
      BlockAction(*mob, data.Source, data.Duration, data.BattleTime);
  }
};

}  // namespace

void AddMobEffectCommands(RpcCommandProvider& commands, const MatchContextProvider& match,
                          const MobsSpeedSettingsEntity& speeds) {
  commands.Add(PoisonMobCommand{match});
  commands.Add(FreezeMobCommand{match, speeds});
  commands.Add(ArmorDecreaseCommand{match});
  commands.Add(ResetMobPositionCommand{match});
  commands.Add(BlockActionMobCommand{match});
}

}  // namespace quarn
