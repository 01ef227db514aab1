/*
 * Plays whole simulated battles between strong bots until every attack kind, target rule, damage
 * effect and listed boss skill has been seen to act. Watcher listens to the simulator's record
 * stream, looks up the tower behind a record and adds what it finds to SeenInBattles. Boss skills
 * need a second source, so the keys of a step's records are held until the fixed update compares
 * them with the bosses' skill clocks. The test rotates the shipped towers through the decks and
 * stops early once the sets are complete. An error line logged along the way also fails it.
 */
#include <set>

#include <gmock/gmock.h>

#include "app/sim/simulator.h"
#include "commands/battleground/battleground_records.h"
#include "commands/mobs/mob_records.h"
#include "commands/road/catalogue.h"
#include "commands/towers/tower_records.h"
#include "support/log_capture.h"
#include "support/shipped_data.h"

namespace quarn {
namespace {

/// What acted in whole battles, told by the records that ran.
struct SeenInBattles {
  std::set<TowerAttackType> Attacks;
  std::set<TowerSelectEnemyType> Targets;
  std::set<DamageEffect> Effects;
  std::set<std::string> BossSkills;  // by the boss's id
};

// Gives null when no board holds the tower any more. The pointer is borrowed from the board, so it
// is good only while the tower stands there.
const SpawnedTowerModel* FindTower(const MatchContextProvider& match, const Guid& guid) {
  for (const BattleContext* board : match.GetBattleContexts()) {
    for (const auto& tower : board->SpawnedTowers) {
      if (tower->Guid == guid) return tower.get();
    }
  }
  return nullptr;
}

/// Watches a simulator's records, and each step its bosses' skill clocks.
class Watcher {
 public:
  explicit Watcher(Simulator& simulator) : _match(simulator.Game.Data.Match) {
    // This handler and the fixed one below capture this, so a Watcher must stay in place while its
    // simulator runs battles.
    _records = simulator.Game.Commands.Received.Stream.Subscribe(
        [this](const RpcCommandData& record) { See(record); });
    simulator.Game.Core.Updates.AddFixed([this] { CheckBosses(); });
  }

  SeenInBattles Seen;

 private:
  void SeeTower(const Guid& guid, bool hasTargets) {
    const SpawnedTowerModel* tower = FindTower(_match, guid);
    // A tower may have left the board by the time its record is looked at; such a record adds
    // nothing.
    if (!tower) return;
    Seen.Attacks.insert(tower->Entity->AttackType);
    // An attack without damages shows that the tower's kind acted, but not that its target rule
    // chose a mob.
    if (hasTargets) Seen.Targets.insert(tower->Entity->SelectEnemyType);
  }

  void See(const RpcCommandData& record) {
    if (const auto* attack = record.As<ScheduleAttackCommandData>()) {
      const auto& damages = attack->ScheduledAttack.Damages;
      SeeTower(attack->ScheduledAttack.Tower, !damages.Value().empty());
    } else if (const auto* give = record.As<TowerGiveBattleItemCommandData>()) {
      // Giving an item, laying a mine or laying spikes counts for the attack kind alone, since
      // these records show no chosen target.
      SeeTower(give->TowerGuid, false);
    } else if (const auto* mine = record.As<SpawnMineCommandData>()) {
      SeeTower(mine->SourceTower, false);
    } else if (const auto* spikes = record.As<SpawnSpikesCommandData>()) {
      SeeTower(spikes->SourceTower, false);
    } else if (record.Is<FreezeMobCommandData>()) {
      Seen.Effects.insert(DamageEffect::Freeze);
    } else if (record.Is<ArmorDecreaseCommandData>()) {
      Seen.Effects.insert(DamageEffect::DecreaseArmor);
    } else if (record.Is<ResetMobPositionCommandData>()) {
      Seen.Effects.insert(DamageEffect::Teleport);
    }
    // Kept for records of every kind, including those matched by no branch above, because
    // CheckBosses looks for spawn, shuffle and stack keys here.
    _stepRecords.insert(record.Key());
  }

  /// A skill has acted when its boss's clock moved on in a step that ran its kind of record.
  void CheckBosses() {
    const std::map<std::string, int> skillRecords = {
        {"mob.boss.spawner", Catalogue::KeyOf<SpawnMobCommandData>},
        {"mob.boss.shuffler", Catalogue::KeyOf<ShuffleTowersCommandData>},
        {"mob.boss.stacker", Catalogue::KeyOf<StackTowersCommandData>}};
    for (const BattleContext* board : _match.GetBattleContexts()) {
      for (const auto& mob : board->SpawnedMobs) {
        const auto next = mob->NextSkillInvokeBattleTime;
        // A mob seen for the first time starts with an empty clock. The reference is written at
        // the end of the pass, giving the next step its value to compare with.
        std::optional<int>& last = _skillClocks[mob->Guid];
        const auto skill = skillRecords.find(mob->Entity->Id);
        if (next != last && skill != skillRecords.end() && _stepRecords.contains(skill->second))
          Seen.BossSkills.insert(skill->first);
        last = next;
      }
    }
    // Emptied after the boards are checked, so a record can vouch only for a clock that moved in
    // the same step.
    _stepRecords.clear();
  }

  const MatchContextProvider& _match;
  Subscription _records;
  std::set<int> _stepRecords;  // the kinds that ran since the last step
  std::map<Guid, std::optional<int>> _skillClocks;
};

// Counts up from 0 and stops at the first number without a name, or at the NamedConstants limit.
// The enum therefore has to be numbered from 0 without gaps; a value after a gap would be left out
// of the set.
template <class Enum>
std::set<Enum> AllOf(std::initializer_list<Enum> except = {}) {
  std::set<Enum> all;
  for (int number = 0;
       number < detail::NamedConstants && !EnumName(static_cast<Enum>(number)).empty(); ++number) {
    all.insert(static_cast<Enum>(number));
  }
  for (const Enum value : except) all.erase(value);
  return all;
}

/// The strongest shipped bot, with a deck of the given towers in place of its own.
BotEntity StrongBotWith(const GameDataProvider& gameData, std::vector<std::string> deck) {
  BotEntity bot = *gameData.Bots.Get("bot.moorwitch");
  bot.SelectedTowers = std::move(deck);
  // The overrides go with the bot's own picks, so they are cleared along with the old deck. The
  // five levels match the five towers a deck gets here.
  bot.TowerLevelsOverride = {};
  bot.TowerLevels = {4, 4, 4, 4, 4};
  return bot;
}

TEST(SimulationCoverage, EveryAttackTargetRuleEffectAndBossSkillActsInWholeBattles) {
  const GameDataProvider& gameData = ShippedGameData();
  std::vector<std::string> towers;
  for (const TowerEntity& tower : gameData.Towers) towers.push_back(tower.Id);
  // With fewer than ten towers, the two decks of one battle would repeat some of them.
  ASSERT_GE(towers.size(), 10U);

  Simulator simulator(gameData);
  Watcher watcher(simulator);
  LogCapture log;
  const std::set<TowerAttackType> attacks = AllOf({TowerAttackType::None});  // buff towers
  const std::set<TowerSelectEnemyType> targets = AllOf<TowerSelectEnemyType>();
  const std::set<DamageEffect> effects = AllOf<DamageEffect>();
  const std::set<std::string> skills = {"mob.boss.spawner", "mob.boss.shuffler",
                                        "mob.boss.stacker"};
  const auto allSeen = [&] {
    const SeenInBattles& seen = watcher.Seen;
    return seen.Attacks == attacks && seen.Targets == targets && seen.Effects == effects &&
           seen.BossSkills == skills;
  };

  // Each battle seats ten towers of the shipped list, the next ten in the next battle.
  std::size_t next = 0;
  // The counter runs on through both decks and from battle to battle, wrapping at the end of the
  // list. With 12 towers the first battle would seat 0 to 9, and the second 10, 11 and then 0 to
  // 7.
  const auto nextDeck = [&] {
    std::vector<std::string> deck;
    deck.reserve(5);
    for (int slot = 0; slot < 5; ++slot) deck.push_back(towers[next++ % towers.size()]);
    return deck;
  };
  // 24 battles is the upper bound. If something is still missing then, the comparisons below show
  // which set lacks it.
  for (int seed = 1; seed <= 24 && !allSeen(); ++seed) {
    const BotEntity first = StrongBotWith(gameData, nextDeck());
    const BotEntity second = StrongBotWith(gameData, nextDeck());
    simulator.Run(first, second, seed);
  }

  // Pins the size of the expected set, since AllOf would quietly return a shorter one if the enum
  // gained a gap.
  ASSERT_EQ(attacks.size(), 14U);  // every kind but None
  EXPECT_EQ(watcher.Seen.Attacks, attacks);
  EXPECT_EQ(watcher.Seen.Targets, targets);
  EXPECT_EQ(watcher.Seen.Effects, effects);
  EXPECT_EQ(watcher.Seen.BossSkills, skills);
  EXPECT_THAT(log.Errors, testing::IsEmpty());
}

}  // namespace
}  // namespace quarn
