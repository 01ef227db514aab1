#include <gtest/gtest.h>

#include "app/twin/twin_rig.h"

// Either device losing its network for a while, and the room service dying under both.

namespace quarn {
namespace {

constexpr int BattleLimitMs = 20 * 60 * 1000;

/// Two devices some seconds into a PvP battle.
std::unique_ptr<TwinRig> InBattle(std::uint64_t seed, LinkOptions link = {}) {
  auto rig = std::make_unique<TwinRig>(TwinOptions{.Seed = seed, .First = link, .Second = link});
  rig->SearchBoth(BattleType::ClassicPvp);
  if (!rig->RunUntil([&] { return rig->AreInBattle(); }, 30'000)) return nullptr;
  rig->Step(10'000);
  return rig;
}

/// A few seconds without network, well under the seat's time to live. The link is slow enough that
/// records are on their way, both ways, when it goes down.
void DropShortly(bool isFirstDropped) {
  {
    const std::unique_ptr<TwinRig> rig =
        InBattle(isFirstDropped ? 3 : 4, LinkOptions{.DelayMs = 120, .JitterMs = 60});
    ASSERT_TRUE(rig);
    TwinRoomService::Link& link = isFirstDropped ? rig->FirstLink : rig->SecondLink;
    SeededClient& other = isFirstDropped ? *rig->Second : *rig->First;

    link.Drop();
    bool hasPaused = false;
    for (int ms = 0; ms < 4000; ms += SeededClient::FrameMs) {
      rig->Step(SeededClient::FrameMs);
      hasPaused = hasPaused || MatchOf(other).Is(BattleStatus::Reconnect) ||
                  MatchOf(other).Is(BattleStatus::Pause);
    }
    EXPECT_TRUE(hasPaused) << "the one who stayed went on alone";
    link.Restore();
    // Until the rejoin, the room holds what the one who stayed did meanwhile.
    EXPECT_TRUE(rig->RunUntil([&] { return AreBothPlaying(*rig); }, 15'000));
    EXPECT_FALSE(IsAgainstTheBot(*rig->First));
    EXPECT_FALSE(IsAgainstTheBot(*rig->Second));

    // Whenever nothing is in flight from here to the end, both hold the same battle.
    std::string divergence;
    for (int ms = 0; ms < BattleLimitMs && !rig->AreFinished(); ms += SeededClient::FrameMs) {
      rig->Step(SeededClient::FrameMs);
      if (divergence.empty() && rig->Room.IsQuiet()) divergence = rig->Difference();
    }
    EXPECT_TRUE(rig->AreFinished());
    EXPECT_EQ(divergence, "");
  }
}

TEST(TwinDrops, AShortDropOfTheHostPausesAndResumesWithNothingLost) {
  DropShortly(true);
}

TEST(TwinDrops, AShortDropOfTheGuestPausesAndResumesWithNothingLost) {
  DropShortly(false);
}

TEST(TwinDrops, ATowerPlacedAsTheLinkGoesDownIsPlacedOnBothOnceBack) {
  for (const bool isFirstDropped : {true, false}) {
    SCOPED_TRACE(isFirstDropped);
    TwinRig rig(
        {.Seed = 11, .First = {.DelayMs = 150}, .Second = {.DelayMs = 150}, .IsLive = false});
    rig.SearchBoth(BattleType::ClassicPvp);
    ASSERT_TRUE(rig.RunUntil([&] { return AreBothPlaying(rig); }, 30'000));
    rig.Step(3000);
    SeededClient& dropped = isFirstDropped ? *rig.First : *rig.Second;
    SeededClient& other = isFirstDropped ? *rig.Second : *rig.First;
    const Guid player = dropped.Data.Profile.PlayerGuid;
    const auto towers = [&](const SeededClient& client) {
      return client.Data.Match.GetBattleContext(player)->SpawnedTowers.size();
    };
    const std::size_t before = towers(other);

    dropped.Battle.TowerSpawner.SpawnTower(/*isEnemy=*/false);
    ASSERT_EQ(towers(dropped), before + 1) << "the placement is shown at once";
    rig.Step(SeededClient::FrameMs);
    (isFirstDropped ? rig.FirstLink : rig.SecondLink).Drop();  // with the record on its way
    rig.Step(3000);
    (isFirstDropped ? rig.FirstLink : rig.SecondLink).Restore();

    ASSERT_TRUE(rig.RunUntil([&] { return AreBothPlaying(rig) && rig.Room.IsQuiet(); }, 15'000));
    EXPECT_EQ(towers(other), before + 1);
    EXPECT_EQ(rig.Difference(), "");
  }
}

TEST(TwinDrops, ALongDropOrTheServersDeathLetsEachFinishAgainstTheBot) {
  enum class Loss { FirstDrops, SecondDrops, ServerDies };
  for (const Loss loss : {Loss::FirstDrops, Loss::SecondDrops, Loss::ServerDies}) {
    SCOPED_TRACE(static_cast<int>(loss));
    const std::unique_ptr<TwinRig> rig = InBattle(5 + static_cast<int>(loss));
    ASSERT_TRUE(rig);
    if (loss == Loss::FirstDrops) rig->FirstLink.Drop();
    if (loss == Loss::SecondDrops) rig->SecondLink.Drop();
    if (loss == Loss::ServerDies) rig->Room.Kill();
    rig->Step((TwinRoomService::TtlS + 5) * 1000);

    for (SeededClient* client : {rig->First.get(), rig->Second.get()}) {
      EXPECT_TRUE(IsAgainstTheBot(*client));
      EXPECT_TRUE(rig->RunUntil([&] { return MatchOf(*client).Is(BattleStatus::Finished); },
                                BattleLimitMs));
    }
  }
}

TEST(TwinDrops, AfterTheFallbackEachDevicesBotPlaysTheOthersBoardAndCanBeBeaten) {
  const std::unique_ptr<TwinRig> rig = InBattle(9);
  ASSERT_TRUE(rig);
  rig->Room.Kill();
  rig->Step((TwinRoomService::TtlS + 5) * 1000);

  for (SeededClient* client : {rig->First.get(), rig->Second.get()}) {
    SCOPED_TRACE(client == rig->First.get() ? "first" : "second");
    BattleContext* own = client->Data.Match.GetOwnContext();
    BattleContext* enemy = client->Data.Match.GetEnemyContext();
    ASSERT_TRUE(own && enemy);
    EXPECT_FALSE(own->IsBot) << "the player's own board stays the player's";
    EXPECT_TRUE(enemy->IsBot);
    EXPECT_NE(enemy->PlayerId, client->Data.Profile.PlayerGuid);
  }
  // Each device's battle is its own from here: a bot down to its last life loses it to a leak,
  // and that device's player wins, whatever the other device's does.
  const std::size_t botTowers = rig->First->Data.Match.GetEnemyContext()->SpawnedTowers.size();
  for (SeededClient* client : {rig->First.get(), rig->Second.get()}) {
    client->Data.Match.GetOwnContext()->LifeCount = 1000;
    client->Data.Match.GetEnemyContext()->LifeCount = 1;
  }
  ASSERT_TRUE(rig->RunUntil([&] { return rig->AreFinished(); }, BattleLimitMs));
  for (SeededClient* client : {rig->First.get(), rig->Second.get()}) {
    EXPECT_EQ(MatchOf(*client).Winner, client->Data.Profile.PlayerGuid);
  }
  EXPECT_GT(rig->First->Data.Match.GetEnemyContext()->SpawnedTowers.size(), botTowers)
      << "the bot builds on the board it took over";
}

TEST(TwinDrops, AfterTheServersDeathEachDeviceFindsItAgainWhenItReturns) {
  const std::unique_ptr<TwinRig> rig = InBattle(8);
  ASSERT_TRUE(rig);
  rig->Room.Kill();
  // The seat is given up, and from then on the devices knock less and less often.
  rig->Step((TwinRoomService::TtlS + 62) * 1000);
  for (TwinRoomService::Link* link : {&rig->FirstLink, &rig->SecondLink}) {
    EXPECT_GE(link->MasterReconnects, 4);
    EXPECT_LE(link->MasterReconnects, 8) << "1, 2, 4 … s apart, not every frame";
  }

  rig->Room.Revive();
  const auto isOnMaster = [](const SeededClient& client) {
    return client.Net.Network.ReactiveNetworkState().Value() ==
           NetworkState::ConnectedToMasterServer;
  };
  EXPECT_TRUE(rig->RunUntil([&] { return isOnMaster(*rig->First) && isOnMaster(*rig->Second); },
                            MasterReconnectSystem::LongestDelayMs + 1000));
  EXPECT_FALSE(rig->First->Net.MasterReconnect.IsWaiting());
  EXPECT_NE(rig->First->State.Local.ReactiveLocalGameState.Value(),
            LocalGameState::ConnectionError);
}

}  // namespace
}  // namespace quarn
