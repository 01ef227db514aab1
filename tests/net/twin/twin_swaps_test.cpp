#include <random>
#include <stdexcept>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "net/twin/twin_rig.h"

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
  for (TestClient* client : {rig->First.get(), rig->Second.get()}) {
    const std::string& coin = client->GameData.Settings.BattleSettings.BaseBattleCurrency.Id;
    client->Data.Match.GetBattleContext(player)->Wallet.at(coin).Amount = 10'000;
  }
  return rig;
}

BattleContext& BoardOf(TestClient& client, const Guid& player) {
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
  for (const TestClient* client : {rig.First.get(), rig.Second.get()}) {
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
std::vector<std::string> Placed(TwinRig& rig, TestClient& client, std::string_view towerId) {
  std::vector<std::string> placed;
  for (const auto& tower : BoardOf(client, rig.First->Data.Profile.PlayerGuid).SpawnedTowers) {
    if (tower->Entity->Id == towerId)
      placed.push_back(fmt::format("{}@{}:{}", tower->Stacks, tower->X, tower->Y));
  }
  return placed;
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
  for (TestClient* client : {rig->First.get(), rig->Second.get()}) {
    const std::string on = client == rig->First.get() ? "on the swapping device" : "on the other";
    EXPECT_EQ(Placed(*rig, *client, "tower.movable"),
              std::vector{fmt::format("1@{}:{}", partnerCell.first, partnerCell.second)})
        << on;
    EXPECT_EQ(Placed(*rig, *client, "tower.fire"),
              std::vector{fmt::format("1@{}:{}", movableCell.first, movableCell.second)})
        << on;
  }
}

/// The merge comes first in the room's order and takes the swap's partner away: the swap is refused
/// on both devices, and its early move is taken back on the device that made it.
TEST(TwinSwaps, ASwapOntoATowerThatAMergeIsTakingIsRefusedAndUndoneOnBothDevices) {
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

  EXPECT_EQ(rig->Difference(), "");
  EXPECT_EQ(Unconfirmed(*rig), "");
  for (TestClient* client : {rig->First.get(), rig->Second.get()}) {
    const std::string on = client == rig->First.get() ? "on the swapping device" : "on the other";
    EXPECT_EQ(Placed(*rig, *client, "tower.movable"),
              std::vector{fmt::format("1@{}:{}", movableCell.first, movableCell.second)})
        << on;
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
  const std::unique_ptr<TwinRig> rig = InDuel();
  ASSERT_TRUE(rig);
  const Guid rival = rig->Second->Data.Profile.PlayerGuid;
  for (TestClient* client : {rig->First.get(), rig->Second.get()}) {
    const std::string& coin = client->GameData.Settings.BattleSettings.BaseBattleCurrency.Id;
    client->Data.Match.GetBattleContext(rival)->Wallet.at(coin).Amount = 1000;
  }
  const BattleContext& theirs = BoardOf(*rig->First, rival);
  ASSERT_TRUE(theirs.SpawnedTowers.empty());

  rig->First->Battle.TowerSpawner.SpawnTower("tower.fire", /*isEnemy=*/true);
  ASSERT_EQ(theirs.SpawnedTowers.size(), 1U);  // predicted where it may not go
  ASSERT_TRUE(Settle(*rig));

  EXPECT_TRUE(theirs.SpawnedTowers.empty());
  EXPECT_EQ(rig->Difference(), "");
}

/// A player on one seat, in a hurry: a move at random moments 100 to 600 ms apart, never waiting
/// for the room. Merges and swaps take any towers, the unconfirmed ones too, and a merge goes by
/// preference onto a tower that another merge is already on its way to.
class HastyPlayer {
 public:
  struct Moves {
    int Builds = 0, Merges = 0, Swaps = 0, PowerUps = 0;
  };

  HastyPlayer(TestClient& client, std::uint64_t seed) : _client(client), _random(seed) {}

  void Step(int ms) {
    if ((_waitMs -= ms) > 0) return;
    _waitMs = Draw(100, 600);
    if (MatchOf(_client).Is(BattleStatus::InBattle)) Move();
  }

  Moves Made;

 private:
  void Move() {
    BattleContext& board = *_client.Data.Match.GetOwnContext();
    const int choice = Draw(0, 99);
    if (choice < 35) {
      _client.Battle.TowerSpawner.SpawnTower(/*isEnemy=*/false);
      ++Made.Builds;
    } else if (choice < 65) {
      Merge(board);
    } else if (choice < 90) {
      Swap(board);
    } else {
      const auto& kinds = board.SelectedTowerSet.Towers;
      if (!kinds.empty() && _client.Battle.PowerUps.TryPowerUpTower(
                                *kinds[Draw(0, Count(kinds) - 1)], board.PlayerId))
        ++Made.PowerUps;
    }
  }

  void Merge(const BattleContext& board) {
    std::vector<std::pair<SpawnedTowerModel*, SpawnedTowerModel*>> pairs, ontoTaken;
    for (const auto& dragged : board.SpawnedTowers) {
      for (const auto& target : board.SpawnedTowers) {
        if (dragged == target || !_client.Battle.StackRules.TowersCanBeStacked(*dragged, *target))
          continue;
        pairs.emplace_back(dragged.get(), target.get());
        if (std::ranges::find(_mergedOnto, target->Guid) != _mergedOnto.end())
          ontoTaken.emplace_back(dragged.get(), target.get());
      }
    }
    auto& from = !ontoTaken.empty() && Draw(0, 1) == 0 ? ontoTaken : pairs;
    if (from.empty()) return;
    const auto [dragged, target] = from[Draw(0, Count(from) - 1)];
    _mergedOnto.push_back(target->Guid);
    if (_mergedOnto.size() > 4) _mergedOnto.erase(_mergedOnto.begin());
    if (_client.Battle.Stacker.StackTowers(*dragged, *target, board.PlayerId)) ++Made.Merges;
  }

  void Swap(const BattleContext& board) {
    std::vector<SpawnedTowerModel*> movers, others;
    for (const auto& tower : board.SpawnedTowers) {
      (tower->Entity->HasEffect(TowerEffect::CanReplace) ? movers : others).push_back(tower.get());
    }
    if (movers.empty()) return;
    SpawnedTowerModel* mover = movers[Draw(0, Count(movers) - 1)];
    // Onto a tower that a merge is on its way to, when there is one.
    for (const Guid& taken : _mergedOnto) {
      if (const auto target = FindActor(board.SpawnedTowers, taken);
          target && !_client.Battle.StackRules.TowersCanBeStacked(*mover, *target))
        others.insert(others.begin(), target.get());
    }
    std::erase_if(others, [&](const SpawnedTowerModel* other) {
      return _client.Battle.StackRules.TowersCanBeStacked(*mover, *other);
    });
    if (others.empty()) return;
    SpawnedTowerModel* partner = others[Draw(0, 1) == 0 ? 0 : Draw(0, Count(others) - 1)];
    if (!_client.Battle.Stacker.StackTowers(*mover, *partner, board.PlayerId)) ++Made.Swaps;
  }

  int Draw(int min, int max) { return std::uniform_int_distribution<int>(min, max)(_random); }

  TestClient& _client;
  std::mt19937_64 _random;
  int _waitMs = 0;
  std::vector<Guid> _mergedOnto;
};

/// Every deck holds a tower that swaps.
void WithSwappingDecks(GameDataProvider& data) {
  data.Settings.StartGameSettings.InitialTowersDeck.back() = "tower.movable";
}

/// Both seats played by hasty players over a jittery 150 ms link, a minute of each battle: whenever
/// nothing is in flight, both devices hold the same boards and no tower waits for the room.
TEST(TwinSwaps, HastyPlayersOnBothSeatsOverAJitteryLinkAgreeAndLeaveNoTowerUnconfirmed) {
  constexpr int PlayMs = 60'000;
  HastyPlayer::Moves total;
  for (const std::uint64_t seed : {11, 12, 13, 14}) {
    const BattleType type = seed % 2 == 1 ? BattleType::ClassicPvp : BattleType::ClassicCoop;
    const LinkOptions link{.DelayMs = 130, .JitterMs = 40};
    TwinRig rig({.Seed = seed,
                 .First = link,
                 .Second = link,
                 .IsLive = false,
                 .EditGameData = WithSwappingDecks});
    rig.SearchBoth(type);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.AreInBattle(); }, 30'000)) << "seed " << seed;
    ASSERT_TRUE(Settle(rig));
    // Enough to build, merge and power up from the start, the same on both devices.
    for (TestClient* client : {rig.First.get(), rig.Second.get()}) {
      const std::string& coin = client->GameData.Settings.BattleSettings.BaseBattleCurrency.Id;
      for (BattleContext* board : client->Data.Match.GetBattleContexts())
        board->Wallet.at(coin).Amount = 3000;
    }

    HastyPlayer first(*rig.First, seed * 2), second(*rig.Second, seed * 2 + 1);
    std::string split, waiting;
    int splitAtMs = -1;
    for (int ms = 0; ms < PlayMs && !rig.AreFinished(); ms += TestClient::FrameMs) {
      first.Step(TestClient::FrameMs);
      second.Step(TestClient::FrameMs);
      rig.Step(TestClient::FrameMs);
      if (!split.empty() || !rig.Room.IsQuiet()) continue;
      split = rig.Difference();
      waiting = Unconfirmed(rig);
      if (split.empty() && !waiting.empty()) split = "unconfirmed:" + waiting;
      if (!split.empty()) splitAtMs = ms;
    }
    ASSERT_TRUE(Settle(rig));
    if (split.empty()) split = rig.Difference();
    EXPECT_EQ(split, "") << "seed " << seed << " " << EnumName(type) << " at " << splitAtMs
                         << " ms";
    EXPECT_EQ(Unconfirmed(rig), "") << "seed " << seed;
    for (const HastyPlayer* player : {&first, &second}) {
      total.Builds += player->Made.Builds;
      total.Merges += player->Made.Merges;
      total.Swaps += player->Made.Swaps;
      total.PowerUps += player->Made.PowerUps;
    }
  }
  std::printf("[ twin ] hasty players: %d builds, %d merges, %d swaps, %d power-ups\n",
              total.Builds, total.Merges, total.Swaps, total.PowerUps);
  // The moves that once split the devices were made.
  EXPECT_GT(total.Swaps, 20);
  EXPECT_GT(total.Merges, 20);
  EXPECT_GT(total.PowerUps, 0);
}

}  // namespace
}  // namespace quarn
