/*
 * Times the bosses' skills and turns each use into commands. ProcessSkills keeps the due time on
 * the mob itself and calls the subclass's InvokeSkill when that time has come. The shuffling and
 * stacking skills draw from the board's own Random, and both finish reading the towers before they
 * send, because a command may change the board at once.
 */
#include "battle/waves/mob_skills.h"

#include <unordered_set>

#include "commands/mobs/mob_records.h"
#include "commands/towers/tower_records.h"

namespace quarn {
namespace {

/// Null, and no draw, for an empty deck.
const TowerEntity* DrawDeckTower(BattleContext& board) {
  const auto* drawn = board.Random.Pick(board.SelectedTowerSet.Towers);
  return drawn ? *drawn : nullptr;
}

bool CanPair(const SpawnedTowerModel& first, const SpawnedTowerModel& second) {
  if (first.Stacks != second.Stacks) return false;
  return first.Entity->Id == second.Entity->Id ||
         first.Entity->HasEffect(TowerEffect::CanStackWithAny) ||
         second.Entity->HasEffect(TowerEffect::CanStackWithAny);
}

}  // namespace

void CustomCooldownMobSkillSystemBase::ProcessSkills(BattleContext& board, MobModel& mob,
                                                     int battleTime) {
  // A board that fails this leaves the due time alone, so an overdue skill waits and is used on
  // the first call after the board qualifies.
  if (!Validate(board)) return;
  const int cooldown = TryGet(mob.Entity->CustomParams, CustomMobsEntityParams::SkillCooldown, -1);
  if (cooldown < 0) return;  // this one has no skill

  // The first use falls one cooldown after the spawn: spawned at 2000 with a cooldown of 5000, it
  // is due at 7000. Used late at 7300, it is next due at 12000, not 12300.
  const int next =
      mob.NextSkillInvokeBattleTime.value_or(SaturatingAdd(mob.SpawnBattleTime, cooldown));
  if (battleTime < next) return;
  // A use counts even when the skill returns early and sends nothing: the due time still moves on.
  InvokeSkill(board, mob, battleTime);
  // From the due time rather than from now, so that the rhythm holds across late steps.
  mob.NextSkillInvokeBattleTime = SaturatingAdd(next, cooldown);
}

void CustomSpawnMobsSkillSystem::InvokeSkill(BattleContext& board, MobModel& mob, int battleTime) {
  // Whole division, taken once for the three escorts: 1234 gives 123 each, and anything below 10
  // gives 0.
  const int health = mob.Health / 10;  // 0 leaves it to the wave's health rule
  const bool isHostBoard = board.PlayerId == _ports.Match.LocalPlayerId();
  for (const MobType type : {MobType::Medium, MobType::Medium, MobType::Small}) {
    const MobEntity* escort = _ports.GameData.GetMob(type);
    if (!escort) {
      Log::Error("[MobsSkills] No mob of type {} to escort the boss", EnumName(type));
      continue;
    }
    // Exactly one of the two sides is set, so the escorts land on the caster's board only.
    _ports.Invoker.Invoke(SpawnMobCommandData{.MobId = escort->Id,
                                              .SpawnTime = battleTime,
                                              .SenderSide = isHostBoard,
                                              .EnemySide = !isHostBoard,
                                              .SenderSideGuid = _ports.Guids.New(),
                                              .EnemySideGuid = _ports.Guids.New(),
                                              .OverrideHealth = health});
  }
}

void CustomShuffleMobSkillSystem::InvokeSkill(BattleContext& board, MobModel&, int) {
  std::vector<ReplaceTowerModel> replacements;
  for (const auto& tower : board.SpawnedTowers) {
    const TowerEntity* drawn = DrawDeckTower(board);
    if (!drawn) return;
    replacements.push_back(
        {.SpawnedTowerGuid = tower->Guid, .TowerId = drawn->Id, .TowerGuid = _ports.Guids.New()});
  }
  // One command carries the whole shuffle, sent after the loop so that the list isn't changed
  // while it is walked.
  _ports.Invoker.Invoke(ShuffleTowersCommandData{
      .ReplaceTowerModels = ToNullableList(replacements),
      .IsEnemy = _ports.Match.IsEnemy(board),
  });
}

void CustomStackMobSkillSystem::InvokeSkill(BattleContext& board, MobModel&, int) {
  // A snapshot: the records may run at once, and each takes two towers off the list.
  const Actors<SpawnedTowerModel> towers = board.SpawnedTowers;
  std::unordered_set<const SpawnedTowerModel*> taken;
  std::vector<StackTowersCommandData> stacks;

  for (const auto& first : towers) {
    // Marks the tower even if no partner turns up. Nothing is lost: CanPair is symmetric, so a
    // later tower could not match it either. Levels 1, 2, 1 of one kind pair the first with the
    // third and leave the second.
    if (!taken.insert(first.get()).second) continue;
    for (const auto& second : towers) {
      if (taken.contains(second.get()) || !CanPair(*first, *second)) continue;
      taken.insert(second.get());
      const TowerEntity* drawn = DrawDeckTower(board);
      if (!drawn) return;
      stacks.push_back({.TowerGuid = first->Guid,
                        .DestinationTowerGuid = second->Guid,
                        .NewTowerGuid = _ports.Guids.New(),
                        .NewTowerId = drawn->Id,
                        .TargetUserId = board.PlayerId});
      break;
    }
  }
  for (StackTowersCommandData& stack : stacks) _ports.Invoker.Invoke(std::move(stack));
}

}  // namespace quarn
