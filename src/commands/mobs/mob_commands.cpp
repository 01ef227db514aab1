#include "commands/mobs/mob_commands.h"

#include "commands/road/checks.h"
#include "commands/waves/wave_rules.h"

namespace quarn {
namespace {

struct SpawnMobCommand : MobRules {
  using Data = SpawnMobCommandData;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync = SyncFlag::BattleSpawnedMobs;
  static constexpr bool IgnoreLog = true;

  Refusal Validate(const Data& data) const {
    return Require({{Mobs.Get(data.MobId) != nullptr, "Unknown mob id"}});
  }

  void Execute(const Data& data) const {
    const auto spawn = [&](BattleContext* board, const Guid& guid) {
      Spawner.SpawnMob(board, {*Mobs.Get(data.MobId), guid, data.SpawnTime, data.OverrideHealth,
                               data.IgnoreSpawnTimeOffset});
    };
    if (data.SenderSide) {
      spawn(Match.GetBattleContext(data.PlayerId), data.SenderSideGuid);
      Spawner.CleanDeadMobs(data.BattleTime);
    }
    if (data.EnemySide) spawn(Match.GetEnemyBattleContext(data.PlayerId), data.EnemySideGuid);
  }
};

/// Not predicted: the kills that the room puts ahead of it decide the boss's health, and still send
/// their mobs to the other board.
struct SpawnBossCommand : MobRules {
  using Data = SpawnBossCommandData;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync = SyncFlag::Battle | SyncFlag::BattleSpawnedMobs;

  Refusal Validate(const Data&) const {
    return Require({{Match.GetContext().NextBoss != nullptr, "No boss has been announced"}});
  }

  void Execute(const Data& data) const {
    MatchContext& match = Match.GetContext();
    if (match.Phase == BattlePhase::Boss) return;  // sent again over a slow link
    match.Phase = BattlePhase::Boss;

    const auto spawn = [&](BattleContext* board, const Guid& guid) {
      if (!board) return;
      Spawner.SpawnMob(board, {.Entity = *match.NextBoss,
                               .Guid = guid,
                               .Time = data.SpawnTime,
                               .IgnoreSpawnTimeOffset = true});
      board->LastMobSpawnedTime = 0;
    };
    spawn(Match.GetBattleContext(data.PlayerId), data.SenderSideGuid);
    spawn(Match.GetEnemyBattleContext(data.PlayerId), data.EnemySideGuid);
    Killer.FinishSegmentWave(data.BattleTime);
  }
};

struct HitMobCommand : MobRules {
  using Data = HitMobCommandData;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync = SyncFlag::Battle | SyncFlag::BattleSpawnedMobs | SyncFlag::Wallet;
  static constexpr bool IgnoreLog = true;

  Refusal Validate(const Data& data) const {
    return Require({{data.Damage >= 0, "The damage is negative"}});
  }

  void Execute(const Data& data) const {
    const auto [board, mob] = Match.LocateMob(data.MobGuid);
    if (!mob) return;
    // This device's own hit, back from the room: no longer on its way.
    if (data.PlayerId == Match.LocalPlayerId()) mob->ForgetDamageOnItsWay(data.Damage);
    if (mob->IsGone() || HadGotThrough(*board, *mob, data.DamageTime) ||
        IsSwept(Match.GetContext(), *mob, data.DamageTime))
      return;

    CreditDamage(data.SourceGuid, data.Damage);
    mob->Health = SaturatingSub(mob->Health, data.Damage);
    mob->ReceivedDamages.push_back({.Value = data.Damage, .Time = data.DamageTime});
    if (mob->Health <= 0) Killer.Kill(*board, *mob, data.OnKillGuid, data.BattleTime);
  }

  /// A hit that lands once the mob has reached its path's end comes too late, however long the
  /// host takes to report the leak: a slower link gives the towers no longer to stop it.
  bool HadGotThrough(const BattleContext& board, const MobModel& mob, std::int64_t hitTime) const {
    const int time = static_cast<int>(std::clamp<std::int64_t>(hitTime, IntMin, IntMax));
    return board.Map && Movement.GetCell(board, time, mob).Index >= Count(board.Map->Path) - 1;
  }

  /// In full, also beyond the health that the mob had left.
  void CreditDamage(const Guid& towerGuid, int damage) const {
    BattleContext* board = Match.FindContextByTower(towerGuid);
    if (!board) return;
    const auto tower = FindActor(board->SpawnedTowers, towerGuid);
    tower->DamageDone = SaturatingAdd(tower->DamageDone, damage);
    board->DamageDone = SaturatingAdd(board->DamageDone, damage);
  }
};

struct HitPlayerCommand : MobRules {
  using Data = HitPlayerCommandData;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync =
      SyncFlag::Battle | SyncFlag::BattleSpawnedMobs | SyncFlag::PlayerHealth;

  void Execute(const Data& data) const {
    BattleContext* board = Match.GetBattleContext(data.PlayerId);
    if (!board) return;
    std::erase(board->LocalCache.InactiveMobs, data.MobGuid);
    const auto mob = FindActor(board->SpawnedMobs, data.MobGuid);
    if (mob && mob->IsGone()) return;  // its death reached the room first

    board->LifeCount = SaturatingSub(board->LifeCount, mob && mob->Entity->IsBoss ? 2 : 1);
    BattleContext* partner = Match.GetEnemyBattleContext(data.PlayerId);
    if (partner && Allows(Match.GetContext().BattleType, BattleTypeAction::MirrorMobPlayerHit))
      partner->LifeCount = SaturatingSub(partner->LifeCount, 1);
    if (mob) RemoveMob(*board, *mob, data.BattleTime);
  }
};

}  // namespace

void AddMobCommands(RpcCommandProvider& commands, const MobRules& rules) {
  commands.Add(SpawnMobCommand{rules});
  commands.Add(SpawnBossCommand{rules});
  commands.Add(HitMobCommand{rules});
  commands.Add(HitPlayerCommand{rules});
}

}  // namespace quarn
