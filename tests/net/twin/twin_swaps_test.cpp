#include <stdexcept>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/twin/twin_rig.h"
#include "support/log_capture.h"

// Two devices over a slow link while a player moves towers faster than the room answers: swaps of
// towers the room has not yet placed, swaps and merges that race each other, power-ups among them.
// Both devices must end on the same boards, with every tower confirmed, so that every one fires.

namespace quarn {
namespace {

using Cell = std::pair<int, int>;

constexpr int SettleLimitMs = 10'000;

/// Two devices in a PvP battle over `link` each way, nothing in flight, and the first player able
/// to pay for whatever the test builds.
std::unique_ptr<TwinRig> InDuel(LinkOptions link = {.DelayMs = 150}) {
  auto rig = std::make_unique<TwinRig>(
      TwinOptions{.Seed = 3, .First = link, .Second = link, .IsLive = false});
  rig->SearchBoth(BattleType::ClassicPvp);
  if (!rig->RunUntil([&] { return rig->AreInBattle(); }, 30'000)) return nullptr;
  if (!rig->RunUntil([&] { return rig->Room.IsQuiet(); }, SettleLimitMs)) return nullptr;
  const Guid player = rig->First->Data.Profile.PlayerGuid;
  for (SeededClient* client : {rig->First.get(), rig->Second.get()}) {
    const std::string& coin = client->GameData.Settings.BattleSettings.BaseBattleCurrency.Id;
    client->Data.Match.GetBattleContext(player)->Wallet.at(coin).Amount = 10'000;
  }
  return rig;
}

BattleContext& BoardOf(SeededClient& client, const Guid& player) {
  return *client.Data.Match.GetBattleContext(player);
}

BattleContext& OwnBoard(TwinRig& rig) {
  return BoardOf(*rig.First, rig.First->Data.Profile.PlayerGuid);
}

/// The first player's tower as the first device holds it now: a prediction made again in the
/// room's order is a new model.
const SpawnedTowerModel& Tower(TwinRig& rig, const Guid& guid) {
  const auto tower = FindActor(OwnBoard(rig).SpawnedTowers, guid);
  if (!tower) throw std::runtime_error("no such tower on the first device");
  return *tower;
}

/// What the first player's build button does, for a chosen kind: the predicted tower's Guid.
Guid Build(TwinRig& rig, std::string_view towerId) {
  BattleContext& board = OwnBoard(rig);
  const std::size_t before = board.SpawnedTowers.size();
  rig.First->Battle.TowerSpawner.SpawnTower(towerId, /*isEnemy=*/false);
  EXPECT_EQ(board.SpawnedTowers.size(), before + 1) << "no " << towerId << " was predicted";
  return board.SpawnedTowers.back()->Guid;
}

/// What dropping one of the first player's towers onto another does: a merge or a swap.
bool Drop(TwinRig& rig, const Guid& dragged, const Guid& target) {
  return rig.First->Battle.Stacker.StackTowers(Tower(rig, dragged), Tower(rig, target),
                                               rig.First->Data.Profile.PlayerGuid);
}

Cell CellOf(TwinRig& rig, const Guid& guid) {
  const SpawnedTowerModel& tower = Tower(rig, guid);
  return {tower.X, tower.Y};
}

[[nodiscard]] bool Settle(TwinRig& rig) {
  return rig.RunUntil([&] { return rig.Room.IsQuiet(); }, SettleLimitMs);
}

/// The towers that either device holds unconfirmed, which would never fire; empty when none.
std::string Unconfirmed(const TwinRig& rig) {
  std::string found;
  for (const SeededClient* client : {rig.First.get(), rig.Second.get()}) {
    for (const BattleContext* board : client->Data.Match.GetBattleContexts()) {
      for (const auto& tower : board->SpawnedTowers) {
        if (!tower->IsSynced)
          found += fmt::format(" {}@{}:{}", tower->Entity->Id, tower->X, tower->Y);
      }
    }
  }
  return found;
}

/// Where each device holds the first player's towers of that kind, and how high.
std::vector<std::string> Placed(TwinRig& rig, SeededClient& client, std::string_view towerId) {
  std::vector<std::string> placed;
  for (const auto& tower : BoardOf(client, rig.First->Data.Profile.PlayerGuid).SpawnedTowers) {
    if (tower->Entity->Id == towerId)
      placed.push_back(fmt::format("{}@{}:{}", tower->Stacks, tower->X, tower->Y));
  }
  return placed;
}

/// What `Placed` says of a single tower of the first rank on `cell`.
std::vector<std::string> OneAt(Cell cell) {
  return {fmt::format("1@{}:{}", cell.first, cell.second)};
}

const char* OnWhich(const TwinRig& rig, const SeededClient& client) {
  return &client == rig.First.get() ? "on the swapping device" : "on the other";
}

TEST(TwinSwaps, ATowerSwappedBeforeTheRoomConfirmsItStandsWhereTheSwapPutItOnBothDevices) {
  const std::unique_ptr<TwinRig> rig = InDuel();
  ASSERT_TRUE(rig);
  const Guid partner = Build(*rig, "tower.fire");
  ASSERT_TRUE(Settle(*rig));
  const Cell partnerCell = CellOf(*rig, partner);

  const Guid movable = Build(*rig, "tower.movable");
  ASSERT_FALSE(Tower(*rig, movable).IsSynced);
  const Cell movableCell = CellOf(*rig, movable);
  EXPECT_FALSE(Drop(*rig, movable, partner));  // a swap, not a merge
  ASSERT_TRUE(Settle(*rig));

  EXPECT_EQ(rig->Difference(), "");
  EXPECT_EQ(Unconfirmed(*rig), "");
  for (SeededClient* client : {rig->First.get(), rig->Second.get()}) {
    const char* on = OnWhich(*rig, *client);
    EXPECT_EQ(Placed(*rig, *client, "tower.movable"), OneAt(partnerCell)) << on;
    EXPECT_EQ(Placed(*rig, *client, "tower.fire"), OneAt(movableCell)) << on;
  }
}

/// The merge comes first in the room's order and takes the swap's partner away: the swap is refused
/// on both devices, and its early move is taken back on the device that made it.
TEST(TwinSwaps, ASwapOntoATowerThatAMergeIsTakingIsRefusedAndUndoneOnBothDevices) {
  LogCapture log;
  const std::unique_ptr<TwinRig> rig = InDuel();
  ASSERT_TRUE(rig);
  const Guid dragged = Build(*rig, "tower.fire");
  const Guid target = Build(*rig, "tower.fire");
  const Guid movable = Build(*rig, "tower.movable");
  ASSERT_TRUE(Settle(*rig));
  const Cell targetCell = CellOf(*rig, target);
  const Cell movableCell = CellOf(*rig, movable);

  ASSERT_TRUE(Drop(*rig, dragged, target));   // the merge travels
  EXPECT_FALSE(Drop(*rig, movable, target));  // and the swap follows it
  ASSERT_TRUE(Settle(*rig));

  EXPECT_THAT(log.Errors, testing::Contains(testing::HasSubstr("Unable to find second tower")));
  EXPECT_EQ(rig->Difference(), "");
  EXPECT_EQ(Unconfirmed(*rig), "");
  for (SeededClient* client : {rig->First.get(), rig->Second.get()}) {
    const char* on = OnWhich(*rig, *client);
    EXPECT_EQ(Placed(*rig, *client, "tower.movable"), OneAt(movableCell)) << on;
    const auto& towers = BoardOf(*client, rig->First->Data.Profile.PlayerGuid).SpawnedTowers;
    ASSERT_EQ(towers.size(), 2U) << on;
    const auto merged = std::ranges::find_if(towers, [](const auto& t) { return t->Stacks == 2; });
    ASSERT_NE(merged, towers.end()) << on;
    EXPECT_EQ(Cell((*merged)->X, (*merged)->Y), targetCell) << on;
  }
}

/// The sender rules turn away a placement on the other player's board, on both devices; the
/// device that sent it takes back what it predicted, payment and all.
TEST(TwinSwaps, APredictionWhoseRecordTheRoomTurnsAwayIsTakenBackOnItsSender) {
  LogCapture log;
  const std::unique_ptr<TwinRig> rig = InDuel();
  ASSERT_TRUE(rig);
  const Guid rival = rig->Second->Data.Profile.PlayerGuid;
  for (SeededClient* client : {rig->First.get(), rig->Second.get()}) {
    const std::string& coin = client->GameData.Settings.BattleSettings.BaseBattleCurrency.Id;
    client->Data.Match.GetBattleContext(rival)->Wallet.at(coin).Amount = 1000;
  }
  const BattleContext& theirs = BoardOf(*rig->First, rival);
  ASSERT_TRUE(theirs.SpawnedTowers.empty());

  rig->First->Battle.TowerSpawner.SpawnTower("tower.fire", /*isEnemy=*/true);
  ASSERT_EQ(theirs.SpawnedTowers.size(), 1U);  // predicted where it may not go
  ASSERT_TRUE(Settle(*rig));

  EXPECT_THAT(log.Errors, testing::Contains(testing::HasSubstr("another player's board")));
  EXPECT_TRUE(theirs.SpawnedTowers.empty());
  EXPECT_EQ(rig->Difference(), "");
}

}  // namespace
}  // namespace quarn
