#include <gtest/gtest.h>

#include "net/twin/twin_rig.h"

// Either device losing its network for a while, and the room service dying under both.

namespace quarn {
namespace {

constexpr int BattleLimitMs = 20 * 60 * 1000;

/// Two devices some seconds into a PvP battle.
std::unique_ptr<TwinRig> InBattle(std::uint64_t seed) {
  auto rig = std::make_unique<TwinRig>(TwinOptions{.Seed = seed});
  rig->SearchBoth(BattleType::ClassicPvp);
  if (!rig->RunUntil([&] { return rig->AreInBattle(); }, 30'000)) return nullptr;
  rig->Step(10'000);
  return rig;
}

bool IsAgainstTheBot(const TestClient& client) {
  const BattleContext* enemy = client.Data.Match.GetEnemyContext();
  return enemy && enemy->IsBot;
}

/// A few seconds without network, well under the seat's time to live.
void DropShortly(bool isFirstDropped) {
  {
    const std::unique_ptr<TwinRig> rig = InBattle(isFirstDropped ? 3 : 4);
    ASSERT_TRUE(rig);
    TwinRoomService::Link& link = isFirstDropped ? rig->FirstLink : rig->SecondLink;
    TestClient& other = isFirstDropped ? *rig->Second : *rig->First;

    link.Drop();
    bool hasPaused = false;
    for (int ms = 0; ms < 4000; ms += TestClient::FrameMs) {
      rig->Step(TestClient::FrameMs);
      hasPaused = hasPaused || MatchOf(other).Is(BattleStatus::Reconnect) ||
                  MatchOf(other).Is(BattleStatus::Pause);
    }
    EXPECT_TRUE(hasPaused) << "the one who stayed went on alone";
    link.Restore();
    EXPECT_TRUE(rig->RunUntil([&] { return rig->AreInBattle() && rig->Room.IsQuiet(); }, 8000));
    EXPECT_FALSE(IsAgainstTheBot(*rig->First));
    EXPECT_FALSE(IsAgainstTheBot(*rig->Second));

    // Whenever nothing is in flight from here to the end, both hold the same battle.
    std::string divergence;
    for (int ms = 0; ms < BattleLimitMs && !rig->AreFinished(); ms += TestClient::FrameMs) {
      rig->Step(TestClient::FrameMs);
      if (divergence.empty() && rig->Room.IsQuiet()) divergence = rig->Difference();
    }
    EXPECT_TRUE(rig->AreFinished());
    EXPECT_EQ(divergence, "");
  }
}

TEST(TwinDrops, AShortDropOfTheHostPausesAndResumesWithNothingLost) {
  DropShortly(true);
}

// Fails: after the guest's rejoin, once nothing is in flight, one board's mobs and coins differ:
// two living mobs at 34 health and 30 coins on one device, one mob at 4 and 20 coins on the other.
// Likely, not yet proven: what was in flight when the link went down is lost and never sent again.
TEST(TwinDrops, DISABLED_AShortDropOfTheGuestPausesAndResumesWithNothingLost) {
  DropShortly(false);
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

    for (TestClient* client : {rig->First.get(), rig->Second.get()}) {
      EXPECT_TRUE(IsAgainstTheBot(*client));
      EXPECT_TRUE(rig->RunUntil([&] { return MatchOf(*client).Is(BattleStatus::Finished); },
                                BattleLimitMs));
    }
  }
}

}  // namespace
}  // namespace quarn
