#include "battle/battleground/battleground_systems.h"

#include "battle/combat/targeting/tower_target_service.h"
#include "commands/battleground/battleground_records.h"
#include "commands/mobs/action_blocks.h"
#include "commands/mobs/mob_records.h"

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
  // From the last, as each burst takes its mine off the list at once.
  for (std::size_t index = board.Mines.size(); index-- > 0;) {
    const auto mine = At(board.Mines, index);
    if (!mine) continue;
    const int battleTime = _ports.Time.GetBattleTime(board);

    Actors<MobModel> blast;
    bool isTriggered = false;
    for (const auto& mob : _ports.Mobs.GetAliveMobs(board, battleTime)) {
      const float distance =
          GetMobDistance(_ports.Match, _ports.Movement, *mob, mine->PositionProgress, isEnemy);
      if (distance <= mine->Radius) blast.push_back(mob);
      if (distance <= mine->TriggerRadius) isTriggered = true;
    }
    if (!isTriggered) continue;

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
