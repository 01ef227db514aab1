#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "net/net_client.h"
#include "rooms/server/room_server_thread.h"

namespace quarn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Lt;

constexpr int ShortTimeoutMs = 300;  // real ms before a try at a server that is gone gives up

/// A room server in this process that can be stopped and started again on the same port, and a
/// whole client on it that gives a try up soon.
class ServiceLostTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Pump([&] { return Player.OnServer(); }, Player));
    ASSERT_EQ(GameState(), GameState::ConnectedToMaster);
  }

  quarn::GameState GameState() { return Player.Client.State.GameState.Value(); }
  MasterReconnectSystem& Reconnect() { return Player.Client.Net.MasterReconnect; }
  std::int64_t Uptime() { return Player.Client.Clock.UptimeMs(); }

  /// The game ms from each failure to the try that follows it, frame by frame, for `count` tries.
  /// Real time passes only while a try waits for its answer.
  std::vector<std::int64_t> WatchTries(int count) {
    std::vector<std::int64_t> waits;
    std::optional<std::int64_t> failedAt;
    int tries = Reconnect().Tries();
    // Only against a hang: a busy machine may take minutes of real time for the game's.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (Count(waits) < count && std::chrono::steady_clock::now() < deadline) {
      Player.Client.Advance(TestClient::FrameMs);
      IsErrorShown |= GameState() == GameState::MasterConnectionError;
      if (Reconnect().Tries() != tries) {
        tries = Reconnect().Tries();
        waits.push_back(failedAt ? Uptime() - *failedAt : -1);
        failedAt.reset();
      }
      // After the try, in the same frame: when this thread stood still for longer than a try's
      // time-out, the answer comes in the frame that made the try.
      if (!failedAt && Reconnect().IsWaiting()) failedAt = Uptime();
      if (!Reconnect().IsWaiting()) std::this_thread::yield();  // the try is on the wire
    }
    return waits;
  }

  RoomServerThread Server;
  const std::string Address = [this] {
    Server.Start({.Listen = "127.0.0.1:0"});  // the system's pick, kept for the restart
    return Server.ListenAddress();
  }();
  MemoryPreferences Preferences;
  NetClient Player{1, {.Server = Address, .DisconnectTimeoutMs = ShortTimeoutMs}, Preferences};
  bool IsErrorShown = false;
};

/// Within a frame of the back-off's wait.
auto Waited(std::int64_t ms) {
  return AllOf(Ge(ms), Lt(ms + TestClient::FrameMs));
}

TEST_F(ServiceLostTest, TheClientTriesAgainLessAndLessOftenAndReturnsToTheMenuWhenItIsBack) {
  Server.Stop();
  EXPECT_THAT(WatchTries(7), ElementsAre(Waited(1000), Waited(2000), Waited(4000), Waited(8000),
                                         Waited(16'000), Waited(30'000), Waited(30'000)));
  EXPECT_TRUE(IsErrorShown);
  EXPECT_EQ(GameState(), GameState::MasterConnectionError);

  Server.Start({.Listen = Address});
  ASSERT_TRUE(Pump([&] { return Player.OnServer(); }, Player));
  EXPECT_EQ(GameState(), GameState::ConnectedToMaster);
  EXPECT_EQ(Reconnect().Tries(), 0);
  EXPECT_FALSE(Reconnect().IsWaiting());

  // A second loss starts from the shortest wait again.
  Server.Stop();
  EXPECT_THAT(WatchTries(1), ElementsAre(Waited(1000)));
}

TEST_F(ServiceLostTest, ABattleThatLosesTheServiceEndsAgainstTheBotAndIsPaidOnceItIsBack) {
  MemoryPreferences guestPreferences;
  NetClient guest{2, {.Server = Address, .DisconnectTimeoutMs = ShortTimeoutMs}, guestPreferences};
  Player.Connect().ConnectToBattle(BattleType::ClassicPvp);
  ASSERT_TRUE(Pump([&] { return !Player.Adapter().CurrentRoomName().empty(); }, Player, guest));
  guest.Connect().ConnectToBattle(BattleType::ClassicPvp);
  ASSERT_TRUE(Pump([&] { return Player.InBattle() && guest.InBattle(); }, Player, guest));
  ASSERT_FALSE(Player.Client.Data.Match.GetEnemyContext()->IsBot);

  // The seat is kept for its time-to-live, and then the bot plays the other board.
  Server.Stop();
  ASSERT_TRUE(Pump([&] { return Player.InBattle() && Player.Match().Offline; }, Player, guest));
  EXPECT_TRUE(Player.Client.Data.Match.GetEnemyContext()->IsBot);
  Player.Client.Battle.Lifecycle.Finish.FinishBattle(Player.Player());
  ASSERT_TRUE(Player.Match().Is(BattleStatus::Finished));
  Player.Client.Battle.Lifecycle.Close.CloseBattle();
  ASSERT_TRUE(Player.Client.Data.Account.BattleLoot.has_value());

  // The last rejoin, still on its way when the tries ran out, fails too: the client goes on to the
  // master server, and no new rejoin starts.
  EXPECT_THAT(WatchTries(2), testing::SizeIs(2));
  EXPECT_TRUE(IsErrorShown);
  EXPECT_TRUE(Player.Client.Data.Account.BattleLoot.has_value());

  Server.Start({.Listen = Address});
  ASSERT_TRUE(Pump([&] { return Player.OnServer(); }, Player));
  EXPECT_EQ(GameState(), GameState::ConnectedToMaster);
  EXPECT_FALSE(Player.Client.Data.Account.BattleLoot.has_value());
}

}  // namespace
}  // namespace quarn
