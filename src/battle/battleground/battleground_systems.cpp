#include "battle/battleground/battleground_systems.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/combat/targeting/tower_target_service.h"
#include "commands/battleground/battleground_records.h"
#include "commands/mobs/action_blocks.h"
#include "commands/mobs/mob_records.h"
#include "core/util/numbers.h"

namespace quarn {
namespace {

/// The model at `index` of a list that records may have shortened meanwhile; null past its end.
template <class Model>
std::shared_ptr<Model> At(const Actors<Model>& actors, std::size_t index) {
  return index < actors.size() ? actors[index] : nullptr;
}

}  // namespace

void MineSystem::FixedUpdate() {
  const MatchContext& match = _ports.Match.GetContext();
  BattleContext* own = _ports.Match.GetOwnContext();
  BattleContext* enemy = _ports.Match.GetEnemyContext();
  // Only in battle: paused, the clock stands, and a burst would land after the pause anyway.
  if (!own || !enemy || !match.Is(BattleStatus::InBattle)) return;

  ProcessBoard(*own, false);
  if (match.Offline || enemy->IsBot) ProcessBoard(*enemy, true);
}

void MineSystem::ProcessBoard(BattleContext& board, bool isEnemy) {
  // Where the live mobs stand, found once for all the mines until one bursts: a mine that doesn't
  // changes nothing, and a board may hold many.
  struct Standing {
    std::shared_ptr<MobModel> Mob;
    float Distance;  // along the path, in cells, from its start
  };
  std::vector<Standing> standing;
  bool isStale = true;
  int foundAt = 0;

  // From the last, as each burst takes its mine off the list at once.
  for (std::size_t index = board.Mines.size(); index-- > 0;) {
    const auto mine = At(board.Mines, index);
    if (!mine) continue;
    const int battleTime = _ports.Time.GetBattleTime(board);
    if (isStale || battleTime != foundAt) {
      standing.clear();
      for (const auto& mob : _ports.Mobs.GetAliveMobs(board, battleTime))
        standing.push_back({mob, GetMobDistance(_ports.Match, _ports.Movement, *mob, 0, isEnemy)});
      isStale = false;
      foundAt = battleTime;
    }

    // As `GetMobDistance` measures, from the standing found at the start of the path.
    const BattleContext* side = _ports.Match.GetSide(isEnemy);
    const float point =
        side ? static_cast<float>(Count(side->Map->Path)) * mine->PositionProgress : 0.0f;
    const auto isWithin = [point](const Standing& each, float radius) {
      return std::abs(each.Distance - point) <= radius;
    };
    // Most mines lie idle on most steps, so the blast is gathered only for one that bursts.
    if (std::ranges::none_of(
            standing, [&](const Standing& each) { return isWithin(each, mine->TriggerRadius); }))
      continue;
    Actors<MobModel> blast;
    for (const Standing& each : standing) {
      if (isWithin(each, mine->Radius)) blast.push_back(each.Mob);
    }

    isStale = true;
    _ports.Invoker.Invoke(DestroyMineCommandData{.MineId = mine->Guid});
    std::vector<ScheduledDamage> damages;
    for (auto mob = blast.rbegin(); mob != blast.rend(); ++mob) {
      if (auto damage =
              _ports.Attacks.CreateDamage(mine->TowerSource, **mob, mine->Damage, battleTime))
        damages.push_back(*damage);
    }
    _ports.Attacks.ScheduleAttack(mine->TowerSource, damages, 0, isEnemy,
                                  AttackVisualType::InstantExplosion, mine->PositionProgress);
  }
}

void SpikesSystem::FixedUpdate() {
  const MatchContext& match = _ports.Match.GetContext();
  BattleContext* own = _ports.Match.GetOwnContext();
  if (!own || !match.Is(BattleStatus::InBattle)) return;

  ProcessBoard(*own, false);
  // Looked up again: the own board's records may have ended the match.
  BattleContext* enemy = _ports.Match.GetEnemyContext();
  if (enemy && enemy->IsBot) ProcessBoard(*enemy, true);
}

void SpikesSystem::ProcessBoard(BattleContext& board, bool isEnemy) {
  const int battleTime = _ports.Time.GetBattleTime(board);
  for (std::size_t index = board.Spikes.size(); index-- > 0;) {
    const auto spikes = At(board.Spikes, index);
    if (!spikes) continue;

    std::vector<ScheduledDamage> damages;
    for (const auto& mob : _ports.Mobs.GetAliveMobs(board, battleTime)) {
      if (!IsActionAvailable(*mob, spikes->Guid, battleTime)) continue;
      const float distance =
          GetMobDistance(_ports.Match, _ports.Movement, *mob, spikes->PositionProgress, isEnemy);
      if (distance > spikes->Radius) continue;
      if (auto damage =
              _ports.Attacks.CreateDamage(spikes->TowerSource, *mob, spikes->Damage, battleTime))
        damages.push_back(*damage);
      _ports.Invoker.Invoke(BlockActionMobCommandData{
          .MobGuid = mob->Guid, .Source = spikes->Guid, .Duration = spikes->Cooldown});
    }
    _ports.Attacks.ScheduleAttack(spikes->TowerSource, damages, 0, isEnemy, AttackVisualType::None,
                                  0);

    // Sent again each step until it has run: online, that is when the room brings it back.
    if (spikes->Lifetime < battleTime)
      _ports.Invoker.Invoke(DestroySpikesCommandData{.SpikesGuid = spikes->Guid});
  }
}

}  // namespace quarn
