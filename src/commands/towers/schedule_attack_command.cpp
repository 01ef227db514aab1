/*
 * Registers the battle command that queues a record's attack on the target player's board.
 * Validate judges the record by itself, without looking at the board; Execute then looks the board
 * up and appends the attack. Landing it is left to whatever reads ScheduledAttacks.
 */
#include "commands/towers/schedule_attack_command.h"

#include <algorithm>

#include "commands/road/checks.h"
#include "commands/towers/tower_records.h"
#include "core/util/enums.h"

namespace quarn {
namespace {

// A damage without effects passes, since all_of holds on an empty list; a damage of zero passes
// too.
bool IsSound(const ScheduledDamage& damage) {
  return damage.Damage >= 0 &&
         std::ranges::all_of(damage.Effects, [](DamageEffect effect) { return IsDefined(effect); });
}

struct ScheduleAttackCommand {
  using Data = ScheduleAttackCommandData;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync = SyncFlag::None;

  const MatchContextProvider& Match;

  // The attack lands on every device, so what it carries is checked here, once.
  Refusal Validate(const Data& data) const {
    const ScheduledAttack& attack = data.ScheduledAttack;
    return Require({
        {!data.ScheduledAttack.IsNull(), "The record holds no attack"},
        {IsDefined(attack.VisualType), "Unknown attack look"},
        {std::isfinite(attack.AdditionalProgress), "The shot's start is no number"},
        {std::ranges::all_of(attack.Damages, IsSound),
         "A damage is negative or has unknown effects"},
    });
  }

  // Attacks queue in the order in which their commands run. For a player without a board nothing
  // happens.
  void Execute(const Data& data) const {
    if (BattleContext* board = Match.GetBattleContext(data.TargetPlayer))
      board->ScheduledAttacks.push_back(data.ScheduledAttack);
  }
};

}  // namespace

void AddScheduleAttackCommand(RpcCommandProvider& commands, const MatchContextProvider& match) {
  commands.Add(ScheduleAttackCommand{match});
}

}  // namespace quarn
