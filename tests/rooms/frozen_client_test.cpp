#include "rooms/room_fixture.h"

// A device whose game stood still for a while (stopped, suspended, a debugger): the server went on
// without it, and it must learn of that soon enough to get back into its seat.

namespace quarn {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using testing::ElementsAre;
using testing::Pair;

constexpr milliseconds Timeout{400};   // of silence, at both ends, as the game's 5 s
constexpr std::uint32_t TtlMs = 1200;  // the seat's, as the game's 10 s after its 5 s time-out

class FrozenClients : public RoomFixture {
 protected:
  FrozenClients() : RoomFixture({.PeerTimeout = Timeout}) {}

  void SetUp() override {
    for (TestRoomClient* client : {&Host, &Guest}) {
      client->Client.SetDisconnectTimeout(Timeout);
      ASSERT_TRUE(client->Client.Connect(Server.ListenAddress(), client->UserId));
    }
    ASSERT_TRUE(Until([&] { return Host.Connections == 1 && Guest.Connections == 1; }, Both()));
    ASSERT_TRUE(Host.Client.CreateRoom("room", {.PlayerTtlMs = TtlMs, .IsVisible = false}));
    ASSERT_TRUE(Until([&] { return !Host.Joined.empty(); }, Both()));
    ASSERT_TRUE(Guest.Client.JoinRoom("room"));
    ASSERT_TRUE(Until([&] { return !Guest.Joined.empty(); }, Both()));
    Host.Send("before");
    ASSERT_TRUE(Until([&] { return Guest.Events.size() == 1; }, Both()));
  }

  std::vector<TestRoomClient*> Both() { return {&Host, &Guest}; }

  /// Services only the host for at least `ms` and until `thawsWhen` holds, while the guest stands
  /// still with the host's event unread.
  void Freeze(
      milliseconds ms, const std::function<bool()>& thawsWhen = [] { return true; }) {
    Host.Send("while frozen");
    const Clock::time_point end = Clock::now() + ms;
    ASSERT_TRUE(Until([&] { return Clock::now() >= end && thawsWhen(); }, {&Host}));
  }

  TestRoomClient Host{"host-user"};
  TestRoomClient Guest{"guest-user"};
};

TEST_F(FrozenClients, ThatStoodStillBrieflyGoOnAsIfNothingHappened) {
  Freeze(Timeout / 2);
  ASSERT_TRUE(Until([&] { return Guest.Events.size() == 2; }, Both()));
  EXPECT_TRUE(Guest.Disconnects.empty());
  EXPECT_TRUE(Host.PlayersLeft.empty());
  EXPECT_EQ(Guest.Client.State(), RoomClientState::Joined);
}

TEST_F(FrozenClients, LearnOfTheLossOnWakingAndRejoinWellWithinTheSeatsTimeToLive) {
  // ENet gives a silent peer up at the first resend past the time-out, up to twice as late.
  Freeze(Timeout, [&] { return !Host.PlayersLeft.empty(); });
  ASSERT_THAT(Host.PlayersLeft, ElementsAre(Pair("guest-user", true)))
      << "the server gave the silent guest up, and keeps its seat";

  // Not a time-out later: that leaves too little of the seat's time to live for the try to come.
  const Clock::time_point woke = Clock::now();
  ASSERT_TRUE(Until([&] { return !Guest.Disconnects.empty(); }, {&Guest}));
  EXPECT_LT(Clock::now() - woke, Timeout / 2);
  EXPECT_THAT(Guest.Disconnects,
              ElementsAre(Pair(RoomDisconnectCause::ClientTimeout, RoomServerRole::Game)));

  // The game tries to rejoin half a seat's time-to-live after it learns of the loss.
  const Clock::time_point retry = woke + milliseconds(TtlMs / 2);
  ASSERT_TRUE(Until([&] { return Clock::now() >= retry; }, Both()));
  ASSERT_TRUE(Guest.Client.ReconnectAndRejoin());
  ASSERT_TRUE(Until([&] { return !Guest.Failures.empty() || Guest.Joined.size() == 2; }, Both()));
  ASSERT_TRUE(Guest.Failures.empty()) << "refused: " << Name(Guest.Failures.front().Code);
  ASSERT_TRUE(Guest.Client.Room());
  EXPECT_EQ(Guest.Client.Room()->LocalActor, 2);
  ASSERT_TRUE(Until([&] { return Guest.Events.size() == 3; }, Both()));
  EXPECT_EQ(Guest.Events.back().Payload, "while frozen");
}

/// Two clients in a room whose seats wait long enough for a failed try and a good one.
class LostLinks : public RoomFixture {
 protected:
  LostLinks() : RoomFixture({.PeerTimeout = Timeout}) {}
};

// The developers' simulated loss: the client stays serviced but nothing passes, so each end gives
// the other up after its own time-out, and a rejoin can't get through until the link is back.
TEST_F(LostLinks, AreGivenUpAtBothEndsAndRejoinOnceTheLinkIsBack) {
  auto [host, guest] = TwoInRoom("room", {.PlayerTtlMs = 10'000});
  guest.Client.SetDisconnectTimeout(Timeout);
  guest.Client.SimulateConnectionLoss(true);
  const Clock::time_point lost = Clock::now();
  host.Send("while lost");
  ASSERT_TRUE(Until([&] { return !guest.Disconnects.empty() && !host.PlayersLeft.empty(); }));
  EXPECT_GE(Clock::now() - lost, Timeout);
  EXPECT_THAT(guest.Disconnects,
              ElementsAre(Pair(RoomDisconnectCause::ClientTimeout, RoomServerRole::Game)));
  EXPECT_THAT(host.PlayersLeft, ElementsAre(Pair("guest-user", true)));
  EXPECT_TRUE(guest.Events.empty());

  // Still lost: the attempt fails once its time-out has passed.
  ASSERT_TRUE(guest.Client.ReconnectAndRejoin());
  ASSERT_TRUE(Until([&] { return guest.Disconnects.size() == 2; }));
  EXPECT_EQ(guest.Disconnects.back().first, RoomDisconnectCause::ExceptionOnConnect);

  guest.Client.SimulateConnectionLoss(false);
  ASSERT_TRUE(guest.Client.ReconnectAndRejoin());
  ASSERT_TRUE(Until([&] { return !guest.Failures.empty() || guest.Joined.size() == 2; }));
  ASSERT_TRUE(guest.Failures.empty()) << "refused: " << Name(guest.Failures.front().Code);
  ASSERT_TRUE(Until([&] { return !guest.Events.empty(); }));
  EXPECT_EQ(guest.Events.back().Payload, "while lost");
}

}  // namespace
}  // namespace quarn
