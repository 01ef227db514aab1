/*
 * Drives the tower commands (spawn, stack, swap, shuffle, chameleon turn, power-up) through a
 * battle and checks what they leave on the boards: towers and their order, coins, prices, cell
 * buffs and pending turns. A test sends a command either through Invoke, as the local player's
 * device would, or through RunFromRoom, which picks the sender and whether the record counts as a
 * prediction or a confirmation. Predictions therefore run before the confirmation that carries the
 * same Guid. The tests on rules and characteristics skip the commands: they write the board's
 * fields directly and ask the services for an answer.
 */
#include <gmock/gmock.h>

#include "support/battle_fixture.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Gives a Guid that a test can name again later. Only the low eight bits of `n` are kept, so G(1)
// and G(257) would be equal; the numbers used here stay between 11 and 99.
Guid G(int n) {
  Guid guid;
  guid.Bytes[0] = static_cast<std::uint8_t>(n);
  guid.Bytes[15] = 1;
  return guid;
}

// A column and row of a board. The default of 0, 0 is a real cell, so a cell that may not have
// been found has to start at -1 instead.
struct Cell {
  int X = 0;
  int Y = 0;
};

/// A battle whose deck holds a buff tower, a chameleon, a healer and a tower that grows with the
/// opponent's stacks, on a board with two free cells side by side.
class TowerBattle : public TestBattle {
 public:
  TowerBattle()
      : TestBattle({.Deck = {"tower.arrow", "tower.buff.speed", "tower.chameleon", "tower.healing",
                             "tower.stacked"},
                    .EnemyDeck = {"tower.stacked", "tower.arrow", "tower.fire", "tower.ice",
                                  "tower.wind"}}) {
    // The base class has built the battle by now, and the cells' initializers have run, so the map
    // can be read and Left.X is -1.
    const MapEntity& map = *Own().Map;
    // Searches column by column for two tower places side by side; stopping at x + 1 keeps the
    // right one on the map. The inner break leaves one loop only, and the test of Left.X ends the
    // other: with a pair at column 2, row 5, Left is 2, 5 and Right is 3, 5, and column 3 isn't
    // visited.
    for (int x = 0; x + 1 < map.Width() && Left.X < 0; ++x) {
      for (int y = 0; y < map.Height(); ++y) {
        if (map.TileAt(x, y) == TileType::TowerPlace &&
            map.TileAt(x + 1, y) == TileType::TowerPlace) {
          Left = {x, y};
          Right = {x + 1, y};
          break;
        }
      }
    }
    // Takes the first tower place that is neither of the pair, from column 0 again, so it may lie
    // before Left. On a map without one, Third stays at -1, -1.
    for (int x = 0; x < map.Width() && Third.X < 0; ++x) {
      for (int y = 0; y < map.Height(); ++y) {
        if (map.TileAt(x, y) == TileType::TowerPlace && (x != Left.X || y != Left.Y) &&
            (x != Right.X || y != Right.Y)) {
          Third = {x, y};
          break;
        }
      }
    }
    // Enough that price doesn't decide the outcome unless a test sets the coins itself, as those
    // on poverty do.
    Coins(Own()) = Coins(Enemy()) = 10'000;
  }

  // Returns the Guid that the command was given, whether or not a tower came of it: after a
  // refused spawn it names no tower on the board. Each call pays from the coins of the board it
  // builds on and raises that board's next price.
  Guid Spawn(std::string_view towerId, Cell cell, bool isEnemy = false) {
    const Guid guid = Core.Guids.New();
    Invoke(SpawnTowerCommandData{.TowerId = std::string(towerId),
                                 .X = cell.X,
                                 .Y = cell.Y,
                                 .IsEnemy = isEnemy,
                                 .TowerGuid = guid});
    return guid;
  }

  /// Onto `destination` of the local board, making a tower of Guid `G(55)`.
  void Stack(const Guid& dragged, const Guid& destination, std::string_view newTowerId) {
    // The result's Guid is fixed, so a second successful stack in one battle would make two towers
    // with the same Guid. Each test here stacks at most once.
    Invoke(StackTowersCommandData{.TowerGuid = dragged,
                                  .DestinationTowerGuid = destination,
                                  .NewTowerGuid = G(55),
                                  .NewTowerId = std::string(newTowerId),
                                  .TargetUserId = Own().PlayerId});
  }

  // Looks the tower up anew at each call, as stacking, shuffling and chameleon turns put another
  // model with another Guid in its place. The board is a parameter because towers of both players
  // are checked.
  std::shared_ptr<SpawnedTowerModel> Tower(BattleContext& board, const Guid& guid) {
    return FindActor(board.SpawnedTowers, guid);
  }

  /// Runs a record as the room would deliver it, whoever sent it.
  RunResult RunFromRoom(RpcCommandData record, bool synced) {
    // Only gaps are filled in. A record made for the other player keeps its sender, and a Guid set
    // by the test stays, which is what ties a confirmation to its earlier prediction; without one,
    // every run counts as a new record.
    if (record->Guid.IsEmpty()) record.Stamp().Guid = Core.Guids.New();
    if (record->PlayerId.IsEmpty()) record.Stamp().PlayerId = Own().PlayerId;
    // The time and the synced flag are overwritten on every run, so one record can be sent first
    // as a prediction and then as confirmed.
    record.Stamp().BattleTime = Now();
    record.Stamp().Synced = synced;
    // Goes to the runner directly rather than through Invoke, so that the test decides on the
    // synced flag and can read the result.
    return Commands.Runner.Run(*Commands.Provider.GetCommand(record), record, RecordOrigin::Room);
  }

  // A negative X means "not found yet" to the search loops in the constructor. Right needs no such
  // mark, since it is set together with Left.
  Cell Left{-1, -1};
  Cell Right;
  Cell Third{-1, -1};
};

TEST(SpawnTower, OnTheInvokingDeviceItPaysOnceAndLeavesOneConfirmedTower) {
  TowerBattle battle;
  // Read before the spawn, which raises it. With a price of c, one payment leaves 10'000 - c and a
  // next price of c + 10; paying for both the prediction and its confirmation would show in both
  // numbers.
  const int cost = battle.Own().NextTowerSpawnCost;
  const Guid guid = battle.Spawn("tower.arrow", battle.Left);

  ASSERT_THAT(battle.Own().SpawnedTowers, SizeIs(1));
  const auto tower = battle.Tower(battle.Own(), guid);
  EXPECT_TRUE(tower->IsSynced);
  EXPECT_EQ(tower->OwnerId, battle.Own().PlayerId);
  EXPECT_EQ(battle.Coins(battle.Own()), 10'000 - cost);
  EXPECT_EQ(battle.Own().NextTowerSpawnCost, cost + 10);

  // The cell is taken: nothing more is paid, and no second tower stands on it.
  battle.Spawn("tower.fire", battle.Left);
  EXPECT_THAT(battle.Own().SpawnedTowers, SizeIs(1));
  EXPECT_EQ(battle.Coins(battle.Own()), 10'000 - cost);
}

TEST(SpawnTower, ARecordFromTheOtherPlayerIsPaidForAndConfirmedHere) {
  TowerBattle battle;
  BattleContext& enemy = battle.Enemy();
  const int cost = enemy.NextTowerSpawnCost;
  // The cell is one of the local map's, but the sender decides whose board it applies to: the
  // tower must appear on the enemy's, and the local one stays empty.
  const SpawnTowerCommandData spawn{
      .TowerId = "tower.fire", .X = battle.Left.X, .Y = battle.Left.Y, .TowerGuid = G(77)};
  EXPECT_EQ(battle.RunFromRoom(ForPlayer(enemy.PlayerId, spawn), /*synced=*/true),
            RunResult::Completed);
  ASSERT_THAT(enemy.SpawnedTowers, SizeIs(1));
  EXPECT_TRUE(enemy.SpawnedTowers[0]->IsSynced);
  EXPECT_EQ(battle.Coins(enemy), 10'000 - cost);
  EXPECT_EQ(enemy.NextTowerSpawnCost, cost + 10);
  EXPECT_THAT(battle.Own().SpawnedTowers, SizeIs(0));
}

TEST(SpawnTower, UnaffordableItIsNeitherPredictedNorGivenByTheRoomsWord) {
  TowerBattle battle;
  battle.Coins(battle.Own()) = 0;
  const int cost = battle.Own().NextTowerSpawnCost;
  SpawnTowerCommandData spawn{
      .TowerId = "tower.fire", .X = battle.Left.X, .Y = battle.Left.Y, .TowerGuid = G(77)};
  // Both runs below must count as the same record, first predicted and then confirmed, so the Guid
  // is set here rather than left to RunFromRoom.
  spawn.Guid = G(99);
  battle.RunFromRoom(spawn, /*synced=*/false);
  EXPECT_THAT(battle.Own().SpawnedTowers, SizeIs(0));

  // The other device, which runs the prediction as the record arrives, can't pay for it either.
  battle.RunFromRoom(spawn, /*synced=*/true);
  EXPECT_THAT(battle.Own().SpawnedTowers, SizeIs(0));
  EXPECT_EQ(battle.Coins(battle.Own()), 0);
  // A refused spawn must not raise the price either, or the two devices would ask different prices
  // for the next tower.
  EXPECT_EQ(battle.Own().NextTowerSpawnCost, cost);
}

TEST(SpawnTower, APredictedTowerDoesNotBlockItsTileAndIsConfirmedAsItIs) {
  TowerBattle battle;
  const SpawnTowerCommandData spawn{
      .TowerId = "tower.fire", .X = battle.Left.X, .Y = battle.Left.Y, .TowerGuid = G(77)};
  battle.RunFromRoom(spawn, /*synced=*/false);
  BattleContext& own = battle.Own();
  ASSERT_THAT(own.SpawnedTowers, SizeIs(1));
  EXPECT_FALSE(own.SpawnedTowers[0]->IsSynced);

  const SpawnTowerRpcService& placement = battle.Commands.TowerPlacement;
  EXPECT_TRUE(placement.IsTileAvailable(own, battle.Left.X, battle.Left.Y));
  // The last argument alone makes the difference here: on the same cell with the same predicted
  // tower, true allows the spawn and false refuses it.
  EXPECT_TRUE(placement.CanSpawnTower(own, "tower.ice", battle.Left.X, battle.Left.Y, true));
  EXPECT_FALSE(placement.CanSpawnTower(own, "tower.ice", battle.Left.X, battle.Left.Y, false));
  // A cell off the map is answered with "not available" rather than looked up.
  EXPECT_FALSE(placement.IsTileAvailable(own, -1, 0));

  // Another id and Guid confirm the predicted tower rather than add one.
  battle.Commands.TowerSpawner.SpawnTower(own, battle.Now(), G(88), "tower.ice", battle.Left.X,
                                          battle.Left.Y, /*synced=*/true, /*stacks=*/1);
  ASSERT_THAT(own.SpawnedTowers, SizeIs(1));
  EXPECT_TRUE(own.SpawnedTowers[0]->IsSynced);
  EXPECT_EQ(own.SpawnedTowers[0]->Guid, G(77));
  EXPECT_EQ(own.SpawnedTowers[0]->Entity->Id, "tower.fire");
  // The cell that was still available under the prediction is taken as soon as its tower is
  // confirmed.
  EXPECT_FALSE(placement.IsTileAvailable(own, battle.Left.X, battle.Left.Y));
}

TEST(SpawnTower, AConfirmedPredictionStandsWhereTheRoomsOrderPutsIt) {
  // Here the prediction came first; a device that predicted nothing added it after the other.
  TowerBattle battle;
  SpawnTowerCommandData predicted{
      .TowerId = "tower.fire", .X = battle.Left.X, .Y = battle.Left.Y, .TowerGuid = G(77)};
  predicted.Guid = G(97);
  battle.RunFromRoom(predicted, /*synced=*/false);
  const SpawnTowerCommandData earlier{
      .TowerId = "tower.arrow", .X = battle.Right.X, .Y = battle.Right.Y, .TowerGuid = G(78)};
  battle.RunFromRoom(earlier, /*synced=*/true);
  // The list holds 77, 78 before this line. The confirmation moves 77 to the end, giving 78, 77,
  // the order of the room's records. Order matters beyond looks: between equally numerous kinds,
  // the power-up rules pick the one placed first, so devices with different orders could choose
  // differently.
  battle.RunFromRoom(predicted, /*synced=*/true);

  std::vector<Guid> order;
  for (const auto& tower : battle.Own().SpawnedTowers) order.push_back(tower->Guid);
  EXPECT_THAT(order, ElementsAre(G(78), G(77)));
}

TEST(TowerCommands, RefuseRecordsThatALaterFrameWouldTripOver) {
  TowerBattle battle;
  const Guid arrow = battle.Spawn("tower.arrow", battle.Left);
  const Guid fire = battle.Spawn("tower.fire", battle.Right);
  const Guid own = battle.Own().PlayerId;
  const int width = battle.Own().Map->Width();

  // Well formed by itself, with a standing tower, a known id and a new Guid. What spoils the
  // record below is that it comes 300 times over.
  ReplaceTowerModel shuffled{
      .SpawnedTowerGuid = arrow, .TowerId = "tower.fire", .TowerGuid = G(99)};
  // Each record has one thing wrong, such as an id the content lacks, a column equal to the width
  // (the last one is width - 1), a cell already taken, a tower stacked onto itself, a Guid that no
  // tower has, or a replacement with its fields left out.
  const std::vector<RpcCommandData> spoiled = {
      SpawnTowerCommandData{.TowerId = "tower.unknown", .X = battle.Right.X, .Y = battle.Right.Y},
      SpawnTowerCommandData{.TowerId = "tower.arrow", .X = width, .Y = 0},
      SpawnTowerCommandData{.TowerId = "tower.arrow", .X = 0, .Y = -1},
      SpawnTowerFatCommandData{{.TowerId = "tower.arrow", .X = battle.Left.X, .Y = battle.Left.Y}},
      StackTowersCommandData{.TowerGuid = arrow,
                             .DestinationTowerGuid = fire,
                             .NewTowerId = "tower.unknown",
                             .TargetUserId = own},
      StackTowersCommandData{.TowerGuid = arrow,
                             .DestinationTowerGuid = arrow,
                             .NewTowerId = "tower.arrow",
                             .TargetUserId = own},
      ReplaceTowersCommandData{.FirstTower = arrow, .SecondTower = G(12)},
      ShuffleTowersCommandData{
          .ReplaceTowerModels = ToNullableList<ReplaceTowerModel>({{.SpawnedTowerGuid = arrow}})},
      ShuffleTowersCommandData{.ReplaceTowerModels =
                                   std::vector<Nullable<ReplaceTowerModel>>(300, shuffled)},
      ApplyChameleonTowerCommandData{
          .TargetPlayer = own,
          .TowerDetails = ToNullableList<ApplyChameleonDetailsModel>(
              {{.Tower = arrow, .NewTower = G(99), .NewTowerId = "tower.fire"}})},
      ApplyChameleonTowerCommandData{
          .TargetPlayer = own,
          .TowerDetails = ToNullableList<ApplyChameleonDetailsModel>(
              {{.Tower = arrow, .NewTowerId = "tower.nope", .Stacks = 1}})},
      PowerUpTowerCommandData{.TowerId = {}, .TargetPlayerId = own},
  };
  for (const RpcCommandData& record : spoiled) {
    // A new capture for each record, so that an error logged for an earlier one can't make a later
    // one pass.
    LogCapture log;
    battle.Invoke(record);
    EXPECT_THAT(log.Errors, testing::Contains(HasSubstr("[Error]"))) << record.ToJson();
    // Refusal has to come before any change: both towers still stand, and the arrow keeps its kind
    // and its cell.
    ASSERT_THAT(battle.Own().SpawnedTowers, SizeIs(2));
    EXPECT_EQ(battle.Tower(battle.Own(), arrow)->Entity->Id, "tower.arrow");
    EXPECT_EQ(battle.Tower(battle.Own(), arrow)->X, battle.Left.X);
  }
  EXPECT_TRUE(battle.Own().PowerUpLevels.empty());
}

TEST(StackTowers, TheDestinationGivesWayToANewTowerOneStackHigher) {
  TowerBattle battle;
  BattleContext& own = battle.Own();
  // Spawned in the order destination, other, dragged, so that the result's place in the list can
  // be told: it takes the destination's index 0, and `other` stays at 1.
  const Guid destination = battle.Spawn("tower.fire", battle.Left);
  const Guid other = battle.Spawn("tower.ice", battle.Third);
  const Guid dragged = battle.Spawn("tower.arrow", battle.Right);
  battle.Tower(own, destination)->Stacks = 2;
  battle.Tower(own, dragged)->Stacks = 2;
  const Guid enemyStacked = battle.Spawn("tower.stacked", battle.Left, /*isEnemy=*/true);
  const Guid enemyArrow = battle.Spawn("tower.arrow", battle.Right, /*isEnemy=*/true);
  // Lets time pass, so that the SpawnTime check below can tell the new tower's time from that of
  // the one it replaces.
  battle.Advance(100);
  battle.Stack(dragged, destination, "tower.healing");

  ASSERT_THAT(own.SpawnedTowers, SizeIs(2));
  EXPECT_EQ(own.SpawnedTowers[1]->Guid, other);
  const SpawnedTowerModel& result = *own.SpawnedTowers[0];
  EXPECT_EQ(result.Guid, G(55));
  EXPECT_EQ(result.Entity->Id, "tower.healing");
  // One above the destination's 2, not the sum of both towers' stacks, which would be 4.
  EXPECT_EQ(result.Stacks, 3);
  EXPECT_EQ(result.X, battle.Left.X);
  EXPECT_EQ(result.Y, battle.Left.Y);
  EXPECT_TRUE(result.IsSynced);
  EXPECT_EQ(result.SpawnTime, battle.Now());
  // The enemy's stack-counting tower notes one stack made on this side; its arrow, which has no
  // such effect, stays at 0.
  EXPECT_EQ(battle.Tower(battle.Enemy(), enemyStacked)->EnemyStacksCount, 1);
  EXPECT_EQ(battle.Tower(battle.Enemy(), enemyArrow)->EnemyStacksCount, 0);
}

TEST(StackTowers, AStaleRecordDestroysNothing) {
  TowerBattle battle;
  BattleContext& own = battle.Own();
  const Guid dragged = battle.Spawn("tower.arrow", battle.Left);
  // No tower has the Guid G(44). The destination must be found before the dragged tower is
  // removed, or the player would lose a tower for nothing.
  battle.Stack(dragged, G(44), "tower.arrow");
  ASSERT_THAT(own.SpawnedTowers, SizeIs(1));
  EXPECT_EQ(own.SpawnedTowers[0]->Guid, dragged);
}

TEST(StackTowers, AHealerHealsTheOpponentsLivingMobsUpToTheirMaximum) {
  TowerBattle battle;
  BattleContext& own = battle.Own();
  const auto hurt = battle.PlaceMob(battle.Enemy(), "mob.small", 100);
  hurt->Health = 50;
  const auto nearlyWhole = battle.PlaceMob(battle.Enemy(), "mob.small", 100);
  nearlyWhole->Health = 90;
  const auto dead = battle.PlaceMob(battle.Enemy(), "mob.small", 100);
  dead->Health = 10;
  // A death time in the past marks the mob as dead though it has health left, so healing has to
  // look at more than health.
  dead->DieTime = battle.Now() - 1;
  const auto ownMob = battle.PlaceMob(own, "mob.small", 100);
  ownMob->Health = 10;

  const Guid healer = battle.Spawn("tower.healing", battle.Left);
  const Guid arrow = battle.Spawn("tower.arrow", battle.Right);
  // The result is an arrow, so the healing comes from the healer that is given up, not from the
  // new tower. At 40 for a maximum of 100, 50 becomes 90, while 90 would become 130 and is held at
  // 100.
  battle.Stack(arrow, healer, "tower.arrow");
  EXPECT_EQ(hurt->Health, 90);  // 0.4 of the maximum
  EXPECT_EQ(nearlyWhole->Health, 100);
  EXPECT_EQ(dead->Health, 10);
  EXPECT_EQ(ownMob->Health, 10);
}

TEST(ReplaceTowers, SwapsCellsPredictedUntilTheRoomConfirmsAndBuffsFollow) {
  TowerBattle battle;
  BattleContext& own = battle.Own();
  const Guid buff = battle.Spawn("tower.buff.speed", battle.Left);
  const Guid arrow = battle.Spawn("tower.arrow", battle.Right);
  // One buff tower lays four buffs, one on each neighbouring cell.
  ASSERT_THAT(own.CellBuffs, SizeIs(4));

  ReplaceTowersCommandData swap{.FirstTower = buff, .SecondTower = arrow};
  swap.Guid = G(99);  // one record, predicted and then confirmed
  battle.RunFromRoom(swap, /*synced=*/false);
  EXPECT_EQ(battle.Tower(own, buff)->X, battle.Right.X);
  EXPECT_EQ(battle.Tower(own, arrow)->X, battle.Left.X);
  EXPECT_FALSE(battle.Tower(own, buff)->IsSynced);
  EXPECT_FALSE(battle.Tower(own, arrow)->IsSynced);
  // The buff tower's neighbours are now those of its new cell: the arrow to its left among them.
  ASSERT_THAT(own.CellBuffs, SizeIs(4));
  // Looks for the cell anywhere in the list, so the order in which the four buffs are laid doesn't
  // matter.
  EXPECT_TRUE(std::ranges::any_of(own.CellBuffs, [&](const TowerBuffModel& cellBuff) {
    return cellBuff.X == battle.Left.X && cellBuff.Y == battle.Left.Y;
  }));

  battle.RunFromRoom(swap, /*synced=*/true);
  EXPECT_TRUE(battle.Tower(own, buff)->IsSynced);
  EXPECT_TRUE(battle.Tower(own, arrow)->IsSynced);
}

TEST(ShuffleAndChameleon, KeepTheCellWhileOnlyAConversionEndsItsPendingTurn) {
  TowerBattle battle;
  BattleContext& own = battle.Own();
  const Guid shuffled = battle.Spawn("tower.chameleon", battle.Left);
  const Guid turning = battle.Spawn("tower.chameleon", battle.Right);
  ASSERT_THAT(own.ChameleonTowerDetails, SizeIs(2));
  // A chameleon's turn is due 15'000 ms after its spawn. The time is kept as a float, hence the
  // cast before comparing.
  EXPECT_EQ(own.ChameleonTowerDetails[0].ConversionTime,
            static_cast<float>(battle.Tower(own, shuffled)->SpawnTime + 15'000));
  battle.Tower(own, shuffled)->Stacks = 3;

  // The second entry names no standing tower. It is passed over, and the first is still carried
  // out.
  battle.Invoke(ShuffleTowersCommandData{
      .ReplaceTowerModels = ToNullableList<ReplaceTowerModel>(
          {{.SpawnedTowerGuid = shuffled, .TowerId = "tower.ice", .TowerGuid = G(61)},
           {.SpawnedTowerGuid = G(44), .TowerId = "tower.ice", .TowerGuid = G(62)}})});
  const auto ice = battle.Tower(own, G(61));
  ASSERT_NE(ice, nullptr);
  EXPECT_EQ(ice->Entity->Id, "tower.ice");
  EXPECT_EQ(ice->X, battle.Left.X);
  EXPECT_EQ(ice->Stacks, 3);
  EXPECT_TRUE(ice->IsSynced);
  EXPECT_THAT(own.SpawnedTowers, SizeIs(2));
  // The shuffled chameleon is gone from the board but its pending turn remains, so an entry here
  // may name a Guid that no tower has any more.
  EXPECT_THAT(own.ChameleonTowerDetails, SizeIs(2));

  battle.Invoke(ApplyChameleonTowerCommandData{
      .TargetPlayer = own.PlayerId,
      .TowerDetails = ToNullableList<ApplyChameleonDetailsModel>(
          {{.Tower = turning, .NewTower = G(63), .NewTowerId = "tower.fire", .Stacks = 2}})});
  const auto fire = battle.Tower(own, G(63));
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->X, battle.Right.X);
  // A conversion takes its stacks from the record, whereas the shuffle above carried over the old
  // tower's 3.
  EXPECT_EQ(fire->Stacks, 2);
  ASSERT_THAT(own.ChameleonTowerDetails, SizeIs(1));
  EXPECT_EQ(own.ChameleonTowerDetails[0].TowerId, shuffled);
}

TEST(PowerUp, PaysEachLevelUntilTheLastAndRefreshesABuffKindsBuffs) {
  TowerBattle battle;
  BattleContext& own = battle.Own();
  battle.Spawn("tower.buff.speed", battle.Left);
  const Guid arrow = battle.Spawn("tower.arrow", battle.Right);
  const auto& characteristics = battle.Commands.Characteristics;
  // The content's own numbers, so that a retune leaves the test standing.
  const TowerEntity& buff = *battle.GameData.Towers.Get("tower.buff.speed");
  const float interval =
      battle.Tower(own, arrow)->Entity->Characteristics.at(CharacteristicsType::AttackSpeed);  // ms
  const float factor = buff.Characteristics.at(CharacteristicsType::AttackSpeed);
  const float perPowerUp = buff.BattleUpgrades.at(CharacteristicsType::AttackSpeed);
  const float before =
      characteristics.Get(&own, *battle.Tower(own, arrow), CharacteristicsType::AttackSpeed, 0);
  EXPECT_FLOAT_EQ(before, interval * factor);

  // Read after both spawns, so that only power-ups count in the differences below.
  const int coins = battle.Coins(own);
  const PowerUpTowerCommandData powerUp{.TowerId = "tower.buff.speed",
                                        .TargetPlayerId = own.PlayerId};
  battle.Invoke(powerUp);
  EXPECT_EQ(own.PowerUpLevels.at("tower.buff.speed"), 1);
  EXPECT_EQ(battle.Coins(own), coins - 80);
  ASSERT_THAT(own.CellBuffs, SizeIs(4));
  // A power-up adds to the buff's factor rather than multiplying it, and buffs already laid are
  // renewed at once, without the tower being placed again.
  EXPECT_FLOAT_EQ(own.CellBuffs[0].Value, factor + perPowerUp);
  EXPECT_FLOAT_EQ(
      characteristics.Get(&own, *battle.Tower(own, arrow), CharacteristicsType::AttackSpeed, 0),
      interval * (factor + perPowerUp));

  // Five more, six in all. Four reach the top level for 80 + 160 + 320 + 560 = 1120 coins; the
  // last two are refused and cost nothing.
  for (int level = 1; level < 6; ++level) battle.Invoke(powerUp);
  EXPECT_EQ(own.PowerUpLevels.at("tower.buff.speed"), 4);
  EXPECT_EQ(battle.Coins(own), coins - 80 - 160 - 320 - 560);

  // A kind that lays no buffs leaves them as they are.
  const std::vector<TowerBuffModel> buffs = own.CellBuffs;
  battle.Invoke(PowerUpTowerCommandData{.TowerId = "tower.arrow", .TargetPlayerId = own.PlayerId});
  EXPECT_EQ(own.PowerUpLevels.at("tower.arrow"), 1);
  EXPECT_EQ(own.CellBuffs.size(), buffs.size());
}

TEST(PowerUp, TheBestKindIsTheMostNumerousThenTheFirstPlaced) {
  TowerBattle battle;
  BattleContext& own = battle.Own();
  // Puts towers straight into the list, all on one cell and unpaid: the choice depends on the
  // kinds, their number and their order, not on where they stand.
  const auto place = [&](std::string_view id) {
    own.SpawnedTowers.push_back(
        CreateSpawnedTower(*battle.GameData.Towers.Get(id), battle.Core.Guids.New(), 0, 0));
  };
  const PowerUpTowerRpcService& rules = battle.Commands.PowerUpRules;
  place("tower.fire");
  place("tower.arrow");
  // One of each kind, so the first placed wins; a second arrow then outweighs that.
  EXPECT_EQ(rules.CanPowerUpBestPossibleTower(own, true).TowerId, "tower.fire");
  place("tower.arrow");
  EXPECT_EQ(rules.CanPowerUpBestPossibleTower(own, true).TowerId, "tower.arrow");

  battle.Coins(own) = 50;
  const BestPowerUp none = rules.CanPowerUpBestPossibleTower(own, true);
  // No kind is named, yet the offer still tells the price and what is missing: 80 - 50 = 30. With
  // false as the last argument the coins don't count, and the same power-up is possible.
  EXPECT_EQ(none.TowerId, "");
  EXPECT_EQ(none.Offer.Price, 80);
  EXPECT_EQ(none.Offer.AmountNeeded, 30);
  EXPECT_TRUE(rules.CanPowerUpBestPossibleTower(own, false).Offer.IsPossible);

  own.PowerUpLevels["tower.fire"] = 4;
  // At level 4 there is no next price, so the offer is refused with a price of 0 even when coins
  // are left out of account. A player whom the battle doesn't know is refused as well.
  const PowerUpOffer top = rules.CanPowerUp("tower.fire", own.PlayerId, false);
  EXPECT_FALSE(top.IsPossible);
  EXPECT_EQ(top.Price, 0);
  EXPECT_FALSE(rules.CanPowerUp("tower.fire", G(11), false).IsPossible);
}

TEST(PowerUp, AnyKindCanBePoweredUpExactlyWhenTheBestKindIsFound) {
  TowerBattle battle;
  BattleContext& own = battle.Own();
  const PowerUpTowerRpcService& rules = battle.Commands.PowerUpRules;
  EXPECT_FALSE(rules.CanPowerUpAnyTower(own));  // no towers, however rich
  for (const std::string_view id : {"tower.fire", "tower.arrow", "tower.arrow"}) {
    own.SpawnedTowers.push_back(
        CreateSpawnedTower(*battle.GameData.Towers.Get(id), battle.Core.Guids.New(), 0, 0));
  }
  // The prices are 80, 160, 320 and 560; a kind at level 4 is at the top.
  const struct {
    int Fire, Arrow, Coins;
  } cases[] = {{0, 0, 79},  {0, 0, 80},  {1, 1, 80},    {1, 1, 159}, {1, 1, 160},
               {3, 4, 559}, {3, 4, 560}, {4, 4, 10000}, {4, 0, 80},  {0, 4, 79}};
  for (const auto& each : cases) {
    own.PowerUpLevels["tower.fire"] = each.Fire;
    own.PowerUpLevels["tower.arrow"] = each.Arrow;
    battle.Coins(own) = each.Coins;
    EXPECT_EQ(rules.CanPowerUpAnyTower(own),
              !rules.CanPowerUpBestPossibleTower(own, true).TowerId.empty())
        << each.Fire << " " << each.Arrow << " " << each.Coins;
  }
  // The loop shows only that the two methods agree, which they could also do when both are wrong;
  // these two checks fix the answer itself.
  own.PowerUpLevels["tower.fire"] = 3;
  own.PowerUpLevels["tower.arrow"] = 4;
  battle.Coins(own) = 100;  // above the cheapest price, below fire's
  EXPECT_FALSE(rules.CanPowerUpAnyTower(own));
  battle.Coins(own) = 560;
  EXPECT_TRUE(rules.CanPowerUpAnyTower(own));
}

TEST(Buffs, LeaveWithTheirTowerAndTouchNoBuffTower) {
  TowerBattle battle;
  BattleContext& own = battle.Own();
  const Guid left = battle.Spawn("tower.buff.speed", battle.Left);
  const Guid right = battle.Spawn("tower.buff.speed", battle.Right);
  // Four for each tower, including the one that each lays on the other's cell, which has no effect
  // there.
  ASSERT_THAT(own.CellBuffs, SizeIs(8));
  const auto& characteristics = battle.Commands.Characteristics;
  EXPECT_FLOAT_EQ(
      characteristics.Get(&own, *battle.Tower(own, left), CharacteristicsType::AttackSpeed, 0),
      battle.Tower(own, left)->Entity->Characteristics.at(
          CharacteristicsType::AttackSpeed));  // its own value, unbuffed

  // Stacked away, a buff tower stops buffing at once.
  battle.Stack(left, right, "tower.arrow");
  EXPECT_THAT(own.CellBuffs, SizeIs(0));
}

TEST(Characteristics, AddUpBuffsCardLevelsAndNeighbourFactors) {
  TowerBattle battle;
  BattleContext& own = battle.Own();
  const auto& characteristics = battle.Commands.Characteristics;
  const TowerEntity& arrow = *battle.GameData.Towers.Get("tower.arrow");
  // Asks for an arrow's damage as if it stood in row 0 at column x, without placing a tower, so a
  // column picks which of the buffs below apply.
  const auto damageAt = [&](int x) {
    return characteristics.Get(&own, arrow, CharacteristicsType::Damage, 0, x, 0);
  };
  own.CellBuffs = {{.Type = BuffType::Sum,
                    .CharacteristicsType = CharacteristicsType::Damage,
                    .Value = 5,
                    .X = 1},
                   {.Type = BuffType::Mul,
                    .CharacteristicsType = CharacteristicsType::Damage,
                    .Value = 1.5f,
                    .X = 1},
                   {.Type = BuffType::Mul,
                    .CharacteristicsType = CharacteristicsType::Damage,
                    .Value = 1.2f,
                    .X = 2},
                   {.Type = BuffType::Mul,
                    .CharacteristicsType = CharacteristicsType::Damage,
                    .Value = 1.3f,
                    .X = 2}};
  const float base = arrow.Characteristics.at(CharacteristicsType::Damage);
  const float perPowerUp = arrow.BattleUpgrades.at(CharacteristicsType::Damage);
  const float perLevel = arrow.DeckUpgrades.at(CharacteristicsType::Damage);
  EXPECT_FLOAT_EQ(damageAt(0), base);
  // The multiplier works on the base alone, not on the added 5: a base of 10 would give 10 + 5 + 5
  // = 20, not 22.5.
  EXPECT_FLOAT_EQ(damageAt(1), base + 5 + base * 0.5f);
  // 1.2 and 1.3 add 0.2 and 0.3 to make 1.5; compounded they would make 1.56.
  EXPECT_FLOAT_EQ(damageAt(2), base * 1.5f);  // the increments add up, they don't compound
  // Without a board there are no cell buffs, even at a column that has them above.
  EXPECT_FLOAT_EQ(characteristics.Get(nullptr, arrow, CharacteristicsType::Damage, 0, 1, 0), base);

  // Power-ups count on a board only; a card's bonus alone gives the default.
  own.PowerUpLevels["tower.arrow"] = 2;
  // Raised from the level that the deck gave it, which added nothing to the damage at column 0
  // above; so exactly two levels' worth is expected.
  own.TowerLevels["tower.arrow"] += 2;
  EXPECT_FLOAT_EQ(damageAt(0), base + 2 * perPowerUp + 2 * perLevel);
  EXPECT_FLOAT_EQ(characteristics.Get(nullptr, arrow, CharacteristicsType::Damage, 0, 0, 0), base);
  // A copy, as `arrow` refers to the battle's shared content.
  TowerEntity deckOnly = arrow;
  deckOnly.DeckUpgrades[CharacteristicsType::AoeRange] = 1;
  EXPECT_FLOAT_EQ(characteristics.Get(&own, deckOnly, CharacteristicsType::AoeRange, 3, 0, 0, 2),
                  6);

  // A neighbour-driven multiplier is exactly 1 without neighbours.
  auto gearwheel = CreateSpawnedTower(*battle.GameData.Towers.Get("tower.gearwheel"), {}, 9, 9);
  const auto bonus = CharacteristicsType::AdditionalDamagePercent;
  EXPECT_EQ(characteristics.Get(&own, *gearwheel, bonus, 0), 1);
  gearwheel->CalculatedCharacteristicsMultipliers[TowerEffect::DependentOnNeighbors] = 3;
  // Each of the 3 neighbours counted adds 0.35 to the starting 1, giving 2.05.
  EXPECT_FLOAT_EQ(characteristics.Get(&own, *gearwheel, bonus, 0), 1 + 0.35f * 3);
}

TEST(Characteristics, WholeNumbersRoundHalvesToEvenAndCritsHalfUp) {
  TowerBattle battle;
  BattleContext& own = battle.Own();
  const auto& characteristics = battle.Commands.Characteristics;
  auto tower = CreateSpawnedTower(*battle.GameData.Towers.Get("tower.arrow"), {}, 0, 0);
  const auto percent = CharacteristicsType::SecondTargetDamagePercent;  // the arrow has none
  // The values are tenths, so 25 stands for 2.5, which goes down to 2, and 35 for 3.5, which goes
  // up to 4. Both halves are exact as floats, so they are true ties.
  for (const auto& [value, rounded] :
       std::vector<std::pair<int, int>>{{0, 0}, {25, 2}, {35, 4}, {-25, -2}}) {
    // Replaces the list each time; buffs left from an earlier value would add up with the new one.
    own.CellBuffs = {{.Type = BuffType::Sum,
                      .CharacteristicsType = percent,
                      .Value = static_cast<float>(value) / 10}};
    EXPECT_EQ(characteristics.GetInt(&own, *tower, percent, 0), rounded) << value;
  }

  own.CritPower = 1.5f;
  // 3 * 1.5 = 4.5 gives 5, where rounding to even would give 4. The next, 7.5, gives 8 under
  // either rule.
  EXPECT_EQ(CritService::ApplyCrit(own, 3), 5);
  EXPECT_EQ(CritService::ApplyCrit(own, 5), 8);
  EXPECT_FALSE(battle.Commands.Crits.IsCrit(own.Random, 0));  // the battle has no crit chance
  // A chance of 1 passed by the caller is enough by itself, whatever the random source gives.
  EXPECT_TRUE(battle.Commands.Crits.IsCrit(own.Random, 1));
}

}  // namespace
}  // namespace quarn
