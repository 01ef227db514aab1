/*
 * Checks the systems that change the towers on a board: spawning, stacking, powering up, counting
 * neighbours and turning chameleons, along with the characteristics read from the result. Towers
 * are mostly put straight onto a board, which costs no coins and runs no command, so whatever a
 * command refreshes is stale until one is invoked. The tests then call a system or invoke a
 * command and look at the board's towers, coins and levels. Both sides start with plenty of coins,
 * so a price matters only where a test lowers the sum.
 */
#include <set>

#include <gmock/gmock.h>

#include "support/battle_fixture.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// An offline battle against the bot, with money to spend on both sides and towers put straight
/// onto the boards.
class TowerBoard : public TestBattle {
 public:
  explicit TowerBoard(const BattleOptions& options = {}) : TestBattle(options) {
    Coins(Own()) = Coins(Enemy()) = 10'000;
  }

  /// Confirmed, as the placement rules leave a tower; on any cell, path or not.
  SpawnedTowerModel& Put(BattleContext& board, std::string_view towerId, int x, int y,
                         int stacks = 1) {
    // The id must name a tower in the game data, as the result is dereferenced at once.
    auto tower = CreateSpawnedTower(*GameData.Towers.Get(towerId), Core.Guids.New(), x, y);
    tower->IsSynced = true;
    tower->Stacks = stacks;
    tower->OwnerId = board.PlayerId;
    // The reference stays good only while the tower exists. Stacking takes towers off the board,
    // so a test must copy what it needs from them before that.
    return *board.SpawnedTowers.emplace_back(tower);
  }

  // Goes column by column, so the first place is in the lowest column that has one, at its lowest
  // y. The order is the same on every call for the same map.
  std::vector<std::pair<int, int>> TowerPlaces(const BattleContext& board) const {
    std::vector<std::pair<int, int>> places;
    for (int x = 0; x < board.Map->Width(); ++x) {
      for (int y = 0; y < board.Map->Height(); ++y) {
        if (board.Map->TileAt(x, y) == TileType::TowerPlace) places.emplace_back(x, y);
      }
    }
    return places;
  }
};

// Ids in board order, the order in which the towers were added.
std::vector<std::string> IdsOf(const BattleContext& board) {
  std::vector<std::string> ids;
  for (const auto& tower : board.SpawnedTowers) ids.push_back(tower->Entity->Id);
  return ids;
}

TEST(SpawnTowerSystem, DrawsDeckTowersOntoFreeTowerPlacesOfEitherSide) {
  TowerBoard battle;
  // The flag picks the side: false is the local player, true the opponent.
  for (int i = 0; i < 6; ++i) battle.Battle.TowerSpawner.SpawnTower(false);
  battle.Battle.TowerSpawner.SpawnTower(true);

  ASSERT_THAT(battle.Own().SpawnedTowers, SizeIs(6));
  // A set drops repeats, so six entries for six towers prove that no two share a cell.
  std::set<std::pair<int, int>> cells;
  for (const auto& tower : battle.Own().SpawnedTowers) {
    EXPECT_THAT(StarterDeck, Contains(tower->Entity->Id));
    EXPECT_EQ(battle.Own().Map->TileAt(tower->X, tower->Y), TileType::TowerPlace);
    EXPECT_TRUE(tower->IsSynced);
    cells.emplace(tower->X, tower->Y);
  }
  EXPECT_THAT(cells, SizeIs(6));
  EXPECT_THAT(battle.Enemy().SpawnedTowers, SizeIs(1));
  EXPECT_EQ(battle.Coins(battle.Enemy()), 10'000 - 10);  // the opponent's side pays for its own
}

TEST(SpawnTowerSystem, OnAFullBoardSaysSoForTheLocalSideOnly) {
  TowerBoard battle;
  // Every tower place is taken on both boards before anything is counted, so neither spawn can
  // find a free one.
  for (const auto& [x, y] : battle.TowerPlaces(battle.Own()))
    battle.Put(battle.Own(), "tower.fire", x, y);
  for (const auto& [x, y] : battle.TowerPlaces(battle.Enemy()))
    battle.Put(battle.Enemy(), "tower.fire", x, y);
  const auto ownCount = battle.Own().SpawnedTowers.size();
  const auto enemyCount = battle.Enemy().SpawnedTowers.size();

  LogCapture log;
  battle.Battle.TowerSpawner.SpawnTower(false);
  EXPECT_THAT(log.Infos, Contains("no available tower positions"));
  // Cleared so that the local side's message can't be mistaken for one from the opponent's side.
  log.Infos.clear();
  battle.Battle.TowerSpawner.SpawnTower(true);
  EXPECT_THAT(log.Infos, IsEmpty());
  EXPECT_EQ(battle.Own().SpawnedTowers.size(), ownCount);
  EXPECT_EQ(battle.Enemy().SpawnedTowers.size(), enemyCount);
}

TEST(SpawnTowerSystem, SendsNothingThatCantBePaid) {
  TowerBoard battle;
  // One short of the price of 10. Neither the towers nor the coins may change, so the check has to
  // come before the charge.
  battle.Coins(battle.Own()) = 9;
  battle.Battle.TowerSpawner.SpawnTower(false);
  EXPECT_THAT(battle.Own().SpawnedTowers, IsEmpty());
  EXPECT_EQ(battle.Coins(battle.Own()), 9);
}

// One row of the table below: two towers with their stacks, and whether the first may be stacked
// onto the second.
struct StackCase {
  std::string Dragged;
  int DraggedStacks;
  std::string Destination;
  int DestinationStacks;
  bool CanStack;
};

TEST(StackTowersService, StacksEqualTowersOrAnyWithTheWildcardBelowTheHighestLevel) {
  // Stacks must be equal in every case, even for the wildcard, tower.trump: 1 onto 2 is refused.
  // Two towers at 4 may still merge; two at 5 may not, as there is no level above.
  const StackCase cases[] = {
      {"tower.fire", 2, "tower.fire", 2, true}, {"tower.fire", 2, "tower.fire", 3, false},
      {"tower.fire", 4, "tower.fire", 4, true}, {"tower.fire", 5, "tower.fire", 5, false},
      {"tower.fire", 2, "tower.ice", 2, false}, {"tower.trump", 2, "tower.ice", 2, true},
      {"tower.ice", 2, "tower.trump", 2, true}, {"tower.trump", 1, "tower.ice", 2, false},
  };
  TowerBoard battle;
  for (const StackCase& c : cases) {
    // Names the row in a failure message, since all rows share one check.
    SCOPED_TRACE(c.Dragged + " " + std::to_string(c.DraggedStacks) + " onto " + c.Destination +
                 " " + std::to_string(c.DestinationStacks));
    // Towers from earlier rows stay on the same two cells. That does no harm, because the rule is
    // asked about just the two towers given to it.
    const auto& dragged = battle.Put(battle.Own(), c.Dragged, 0, 0, c.DraggedStacks);
    const auto& destination = battle.Put(battle.Own(), c.Destination, 1, 0, c.DestinationStacks);
    EXPECT_EQ(battle.Battle.StackRules.TowersCanBeStacked(dragged, destination), c.CanStack);
  }
}

TEST(StackTowersSystem, MergesIntoADeckTowerOneLevelUpOnTheDestinationsCell) {
  TowerBoard battle;
  auto& dragged = battle.Put(battle.Own(), "tower.fire", 0, 0, 2);
  // Of the same stacks but another kind, so it must be missing from the available towers and
  // survive the merge.
  auto& other = battle.Put(battle.Own(), "tower.ice", 4, 0, 2);
  auto& destination = battle.Put(battle.Own(), "tower.fire", 3, 1, 2);
  // Copied now, because the merge takes the destination off the board and its reference must not
  // be read afterwards.
  const Guid destinationGuid = destination.Guid;

  const auto available =
      battle.Battle.StackRules.GetAvailableStackTowers(battle.Own().PlayerId, dragged);
  EXPECT_THAT(available, ElementsAre(&dragged, &destination));  // itself too, in board order
  static_cast<void>(other);

  EXPECT_TRUE(battle.Battle.Stacker.StackTowers(dragged, destination, battle.Own().PlayerId));
  ASSERT_THAT(battle.Own().SpawnedTowers, SizeIs(2));
  // Both merged towers are gone and the new one is added at the end, after the ice tower, which
  // moves up to index 0.
  const auto& result = *battle.Own().SpawnedTowers[1];
  EXPECT_NE(result.Guid, destinationGuid);
  EXPECT_EQ(result.Stacks, 3);
  EXPECT_EQ(std::pair(result.X, result.Y), std::pair(3, 1));
  // The new tower's kind comes from the deck and need not be the kind that was merged.
  EXPECT_THAT(StarterDeck, Contains(result.Entity->Id));
}

TEST(StackTowersSystem, ACanReplaceTowerSwapsWithOneItCantStackWith) {
  TowerBoard battle;
  auto& movable = battle.Put(battle.Own(), "tower.movable", 0, 0, 1);
  auto& fire = battle.Put(battle.Own(), "tower.fire", 2, 3, 1);
  auto& ice = battle.Put(battle.Own(), "tower.ice", 4, 4, 3);

  // The result says only whether the towers were stacked. A swap also returns false, so a caller
  // can't tell it from a refusal by the result; the positions show it.
  EXPECT_FALSE(battle.Battle.Stacker.StackTowers(movable, fire, battle.Own().PlayerId));
  EXPECT_EQ(std::pair(movable.X, movable.Y), std::pair(2, 3));
  EXPECT_EQ(std::pair(fire.X, fire.Y), std::pair(0, 0));

  // Without the effect, a refusal is only a refusal.
  EXPECT_FALSE(battle.Battle.Stacker.StackTowers(ice, fire, battle.Own().PlayerId));
  EXPECT_EQ(std::pair(ice.X, ice.Y), std::pair(4, 4));
  EXPECT_THAT(battle.Own().SpawnedTowers, SizeIs(3));

  // A swap moves the sender's own towers: on the bot's board it isn't asked for, nor refused.
  auto& botsMovable = battle.Put(battle.Enemy(), "tower.movable", 0, 0, 1);
  auto& botsFire = battle.Put(battle.Enemy(), "tower.fire", 1, 0, 1);
  EXPECT_FALSE(battle.Battle.Stacker.StackTowers(botsMovable, botsFire, battle.Enemy().PlayerId));
  EXPECT_EQ(botsMovable.X, 0);
}

TEST(StackTowersService, ATutorialStacksOnlyWhenItsStepAllowsAndGivesItsOwnTower) {
  TowerBoard battle({.Type = BattleType::Tutorial});
  const auto& ids = battle.GameData.Settings.TutorialSettings.StackTowersIds;
  // Guards the remainder taken below, which would divide by zero with no ids.
  ASSERT_FALSE(ids.empty());
  auto& dragged = battle.Put(battle.Own(), "tower.fire", 0, 0);
  auto& destination = battle.Put(battle.Own(), "tower.fire", 1, 0);
  // Two fire towers at one stack each would merge in an ordinary battle; here the tutorial's step
  // alone holds them back.
  EXPECT_FALSE(battle.Battle.StackRules.TowersCanBeStacked(dragged, destination));

  battle.Battle.StackTutorial.StackEnabled = true;
  EXPECT_TRUE(battle.Battle.StackRules.TowersCanBeStacked(dragged, destination));
  const TowerEntity* result = battle.Battle.StackRules.GetStackResultTower(battle.Own().PlayerId);
  ASSERT_NE(result, nullptr);
  // The tutorial's tower is picked by the number of towers standing, wrapping round the list: with
  // two standing, a list of three gives the third id and a list of two gives the first again.
  EXPECT_EQ(result->Id, ids[2 % ids.size()]);  // two towers stand
}

TEST(PowerUpTowerSystem, PowersUpWhatTheRulesAllowAndCanBePaid) {
  TowerBoard battle;
  const TowerEntity& arrow = *battle.GameData.Towers.Get("tower.arrow");
  // No arrow tower stands on the board. Outside a tutorial that is no obstacle, and the level
  // belongs to the kind, not to one tower.
  EXPECT_TRUE(battle.Battle.PowerUps.TryPowerUpTower(arrow, battle.Own().PlayerId));
  EXPECT_EQ(TryGet(battle.Own().PowerUpLevels, "tower.arrow"), 1);

  // Enough for a spawn but not for the next power-up, so the level must stay at 1.
  battle.Coins(battle.Own()) = 10;
  EXPECT_FALSE(battle.Battle.PowerUps.TryPowerUpTower(arrow, battle.Own().PlayerId));
  EXPECT_EQ(TryGet(battle.Own().PowerUpLevels, "tower.arrow"), 1);

  // The bot's: the most numerous kind on its board.
  battle.Put(battle.Enemy(), "tower.ice", 0, 0);
  battle.Put(battle.Enemy(), "tower.fire", 1, 0);
  battle.Put(battle.Enemy(), "tower.fire", 2, 0);
  // Two fire towers against one ice tower, so fire gets the level. Ice has no entry, which reads
  // as 0.
  EXPECT_TRUE(battle.Battle.PowerUps.TryPowerUpBestPossibleTower(battle.Enemy()));
  EXPECT_EQ(TryGet(battle.Enemy().PowerUpLevels, "tower.fire"), 1);
  EXPECT_EQ(TryGet(battle.Enemy().PowerUpLevels, "tower.ice"), 0);
}

TEST(PowerUpTowerSystem, ATutorialPowersUpOnlyOnceItsStepAllowsAndTheKindStands) {
  TowerBoard battle({.Type = BattleType::Tutorial});
  const TowerEntity& fire = *battle.GameData.Towers.Get("tower.fire");
  const Guid& player = battle.Own().PlayerId;
  // Another kind stands from the start, so the second refusal below is about the missing fire
  // tower and not about an empty board.
  battle.Put(battle.Own(), "tower.ice", 0, 0);
  EXPECT_FALSE(battle.Battle.PowerUps.TryPowerUpTower(fire, player));

  battle.Battle.PowerUpTutorial.SetPowerUpEnabled(true);
  EXPECT_FALSE(battle.Battle.PowerUps.TryPowerUpTower(fire, player));  // no fire tower stands
  battle.Put(battle.Own(), "tower.fire", 1, 0);
  EXPECT_TRUE(battle.Battle.PowerUps.TryPowerUpTower(fire, player));
  EXPECT_EQ(TryGet(battle.Own().PowerUpLevels, "tower.fire"), 1);
}

TEST(TowerCharacteristicsService, ATowerReadsItsOwnBoardsUpgradesAndALoneOneTheLocalCard) {
  TowerBoard battle;
  const auto& own = battle.Put(battle.Own(), "tower.arrow", 0, 0);
  const auto& bots = battle.Put(battle.Enemy(), "tower.arrow", 0, 0);
  // Set on the opponent's board alone. The same kind on the own board must keep its base value, so
  // the levels are looked up by the board that holds the tower.
  battle.Enemy().PowerUpLevels["tower.arrow"] = 2;
  const TowerCharacteristicsService& door = battle.Battle.Characteristics;
  const float base = own.Entity->Characteristics.at(CharacteristicsType::Damage);
  const float perPowerUp = own.Entity->BattleUpgrades.at(CharacteristicsType::Damage);
  const float perLevel = own.Entity->DeckUpgrades.at(CharacteristicsType::Damage);
  EXPECT_EQ(door.Get(own, CharacteristicsType::Damage, 0), base);
  EXPECT_EQ(door.Get(bots, CharacteristicsType::Damage, 0), base + 2 * perPowerUp);

  // A tower that no board holds reads the local board, and its card level from the player's own
  // card when the board has none for it.
  TowerModel* card = battle.Data.Account.FindCard("tower.arrow");
  ASSERT_NE(card, nullptr);
  // The gain is two levels' worth over the base, so the card's starting level adds nothing by
  // itself.
  card->Level += 2;
  // The board's own record of the card level goes before the card, so it has to be removed for the
  // new level to show.
  battle.Own().TowerLevels.erase("tower.arrow");
  const auto lone = CreateSpawnedTower(*own.Entity, battle.Core.Guids.New(), 0, 0);
  EXPECT_EQ(door.GetInt(*lone, CharacteristicsType::Damage, 0), base + 2 * perLevel);
  // Asking by kind, without any spawned tower, falls back on the same card and gives the same
  // value.
  EXPECT_EQ(door.Get(*own.Entity, CharacteristicsType::Damage, 0, 0, 0), base + 2 * perLevel);
}

TEST(TowersNeighborsSystem, CountsTheSameKindJoinedBySidesAfterEveryChangeOfTowers) {
  TowerBoard battle;
  BattleContext& board = battle.Own();
  std::vector<SpawnedTowerModel*> row;
  // An L of four: three in a row and one beside the last. Each belongs to the same joined group,
  // so each counts the other three, even those it doesn't touch.
  for (const auto& [x, y] : {std::pair{1, 1}, {2, 1}, {3, 1}, {3, 2}})
    row.push_back(&battle.Put(board, "tower.gearwheel", x, y));
  auto& apart = battle.Put(board, "tower.gearwheel", 5, 1);
  // Touches the tower at (3, 2) by a corner only, which doesn't join them.
  auto& diagonal = battle.Put(board, "tower.gearwheel", 4, 3);
  auto& otherKind = battle.Put(board, "tower.fire", 4, 1);  // between, but of another kind

  // Any command that changes the towers refreshes the factors.
  battle.Invoke(PowerUpTowerCommandData{.TowerId = "tower.fire", .TargetPlayerId = board.PlayerId});
  const auto factor = [](const SpawnedTowerModel& tower) {
    // The fallback of -1 sets a tower that never got a factor apart from one that has no
    // neighbours, whose factor is 0.
    return TryGet(tower.CalculatedCharacteristicsMultipliers, TowerEffect::DependentOnNeighbors,
                  -1.0f);
  };
  for (const SpawnedTowerModel* tower : row) EXPECT_EQ(factor(*tower), 3);
  EXPECT_EQ(factor(apart), 0);
  EXPECT_EQ(factor(diagonal), 0);
  EXPECT_EQ(factor(otherKind), -1);  // not neighbour-dependent: untouched
  // This count includes the tower itself, so it is one more than the factor of 3.
  EXPECT_EQ(TowerNeighborsService::GetSameTypeNeighborsCount(board, *row[0]), 4);

  // The factor drives the characteristic that the settings tie to the effect.
  const float percent =
      row[0]->Entity->Characteristics.at(CharacteristicsType::AdditionalDamagePercent);
  // The characteristic comes out as a multiplier: 1 plus the percent for each neighbour. With no
  // neighbours, that leaves exactly 1.
  EXPECT_FLOAT_EQ(
      battle.Battle.Characteristics.Get(*row[0], CharacteristicsType::AdditionalDamagePercent, 0),
      1 + percent * 3);
  EXPECT_EQ(
      battle.Battle.Characteristics.Get(apart, CharacteristicsType::AdditionalDamagePercent, 0), 1);
}

TEST(ChameleonStacks, ClimbsOrDropsByTheDraw) {
  struct Case {
    int Stacks, Up, Down, R, Expected;
  };
  // The draw is held against the two chances laid end to end, limits included. With 30 up and 20
  // down, 30 climbs, 50 drops and 51 changes nothing. At 5 there is nowhere to climb, so a draw of
  // 0 drops to 4; at 1 there is nowhere to drop, so it stays.
  const Case cases[] = {
      {2, 30, 20, 30, 3}, {2, 30, 20, 50, 1}, {2, 30, 20, 51, 2}, {5, 30, 20, 0, 4},
      {5, 30, 20, 50, 4}, {5, 30, 20, 51, 5}, {1, 30, 20, 40, 1}, {3, 0, 20, 20, 2},
      {3, 0, 20, 21, 3},  {4, 30, 0, 31, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChameleonStacks(c.Stacks, c.Up, c.Down, c.R), c.Expected)
        << c.Stacks << " up " << c.Up << " down " << c.Down << " r " << c.R;
  }
}

/// A battle whose decks hold chameleons.
struct ChameleonBattle : TowerBoard {
  ChameleonBattle()
      : TowerBoard(
            {.Deck = {"tower.chameleon", "tower.fire", "tower.ice", "tower.wind", "tower.arrow"},
             .EnemyDeck = {"tower.chameleon", "tower.fire", "tower.ice", "tower.wind",
                           "tower.arrow"}}) {}

  // Goes through the command, unlike a tower put straight onto the board, so that the chameleon's
  // conversion time is recorded too.
  Guid Spawn(bool isEnemy) {
    const Guid guid = Core.Guids.New();
    // The same first place is used for both sides, taken from the own map, so the method suits one
    // call per board.
    const auto [x, y] = TowerPlaces(Own()).front();
    Invoke(SpawnTowerCommandData{
        .TowerId = "tower.chameleon", .X = x, .Y = y, .IsEnemy = isEnemy, .TowerGuid = guid});
    return guid;
  }
};

TEST(ChameleonTowerSystem, TurnsAChameleonInTheFirstStepPastItsTimeOnEitherBoardItPlays) {
  ChameleonBattle battle;
  const Guid own = battle.Spawn(false);
  const Guid bots = battle.Spawn(true);
  ASSERT_THAT(battle.Own().ChameleonTowerDetails, SizeIs(1));
  const float due = battle.Own().ChameleonTowerDetails[0].ConversionTime;
  const auto cell = std::pair(battle.Own().SpawnedTowers[0]->X, battle.Own().SpawnedTowers[0]->Y);

  // Stops exactly on the conversion time, which the next line makes sure of. The turn needs a time
  // strictly past it, so the chameleon is still there and goes one frame later.
  battle.Advance(static_cast<int>(due) - battle.Now());
  ASSERT_EQ(battle.Now(), static_cast<int>(due));
  EXPECT_NE(FindActor(battle.Own().SpawnedTowers, own), nullptr);  // not past it yet

  battle.Advance(TestClient::FrameMs);
  ASSERT_THAT(battle.Own().SpawnedTowers, SizeIs(1));
  const auto& turned = *battle.Own().SpawnedTowers[0];
  EXPECT_NE(turned.Entity->Id, "tower.chameleon");
  EXPECT_EQ(std::pair(turned.X, turned.Y), cell);
  // A chameleon with one stack can climb to 2 or stay at 1; it can't go lower.
  EXPECT_GE(turned.Stacks, 1);
  EXPECT_LE(turned.Stacks, 2);
  EXPECT_THAT(battle.Own().ChameleonTowerDetails, IsEmpty());

  // The turned tower has a new Guid, so looking for the old one finds nothing, though the cell
  // isn't necessarily empty.
  EXPECT_EQ(FindActor(battle.Enemy().SpawnedTowers, bots), nullptr);
  EXPECT_THAT(battle.Enemy().ChameleonTowerDetails, IsEmpty());
}

TEST(ChameleonTowerSystem, ForgetsAChameleonThatLeftTheBoardAnotherWay) {
  ChameleonBattle battle;
  const Guid chameleon = battle.Spawn(false);
  // Swaps the chameleon for a fire tower before its time, which leaves a record with no tower
  // behind it.
  battle.Invoke(ShuffleTowersCommandData{
      .ReplaceTowerModels =
          ToNullableList(std::vector<ReplaceTowerModel>{{.SpawnedTowerGuid = chameleon,
                                                         .TowerId = "tower.fire",
                                                         .TowerGuid = battle.Core.Guids.New()}})});
  ASSERT_THAT(battle.Own().ChameleonTowerDetails, SizeIs(1));  // the shuffle leaves it

  battle.Advance(TestClient::FrameMs);
  // The next step drops that record well before its time comes, and the fire tower stays as it is
  // instead of being turned in the chameleon's place.
  EXPECT_THAT(battle.Own().ChameleonTowerDetails, IsEmpty());
  EXPECT_THAT(IdsOf(battle.Own()), ElementsAre("tower.fire"));
}

}  // namespace
}  // namespace quarn
