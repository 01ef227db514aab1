/*
 * Drives the offline adapter through a session on one device and compares what it reports, as
 * lines of text, with exact expected sequences. State changes and room callbacks land in one list,
 * so the order between the two kinds is checked along with their content. Nothing is pumped or
 * awaited: each check directly follows the calls it covers, so the adapter has to report before a
 * call returns.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "net/adapters/offline_photon_adapter.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using enum NetworkState;

/// Writes down what the adapter tells the room system, and the states between, in one order.
struct Trace final : IRoomMatchmakingCallbacks {
  void OnJoinedRoom(bool isHost, const std::string& roomName) override {
    Lines.push_back(fmt::format("joined {} {}", roomName, isHost ? "as host" : "as guest"));
  }
  void OnJoinRoomFailed(int, std::string_view, bool) override { Lines.emplace_back("join failed"); }
  void OnJoinRandomFailed() override { Lines.emplace_back("random failed"); }
  void OnRoomCreated(const std::string&) override { Lines.emplace_back("created"); }
  void OnRoomCreateFailed() override { Lines.emplace_back("create failed"); }
  void OnDisconnected() override { Lines.emplace_back("disconnected"); }
  void OnLeaveBattle() override { Lines.emplace_back("left"); }
  void OnEnemyDisconnected() override { Lines.emplace_back("enemy disconnected"); }
  void OnEnemyLeaveBattle() override { Lines.emplace_back("enemy left"); }

  std::vector<std::string> Lines;
};

TEST(OfflineRoom, PlaysTheServiceOnOneDeviceAndEchoesEverySendAtOnce) {
  const Guid me = GuidSource(1).New();
  OfflinePhotonAdapter adapter(me);
  std::vector<NetworkState> states;
  Trace trace;
  // Each state goes to both lists: as an enum for the check before the callbacks are set, and as
  // its number for the check that mixes states with callbacks.
  const Subscription watch = adapter.StateChanges().Subscribe([&](NetworkState state) {
    states.push_back(state);
    trace.Lines.push_back(fmt::format("state {}", static_cast<int>(state)));
  });

  adapter.JoinRandomRoom({});  // before anyone listens for rooms: the states alone
  adapter.StartClient();
  EXPECT_THAT(states, ElementsAre(ConnectingToGameServer, Authenticating, Joining, Joined,
                                  ConnectingToNameServer, ConnectedToNameServer, Authenticating,
                                  DisconnectingFromNameServer, ConnectingToMasterServer,
                                  Authenticating, ConnectedToMasterServer));

  adapter.SetMatchmakingCallbacks(trace);
  // The subscription has filled the trace from the start, so without this the eleven states above
  // would stand before the lines checked below.
  trace.Lines.clear();
  adapter.CreateRoom("0042_ClassicPvp_1");  // no friend ever comes
  adapter.JoinRoom("0042_ClassicPvp_1");
  adapter.JoinRandomRoom({});
  adapter.CreateAndJoinRoom("mine", {});
  adapter.LeaveRoom();
  // CreateRoom and JoinRoom leave no line. The list opens with 7, 2, 9 and 10, the states the
  // random join went through above.
  EXPECT_THAT(trace.Lines,
              ElementsAre("state 7", "state 2", "state 9", "state 10", "joined TestRoom as host",
                          "joined mine as guest", "state 10", "state 11", "state 12", "state 13",
                          "state 2", "state 16", "left"));
  EXPECT_EQ(adapter.PlayerTtl(), 30);

  std::vector<std::string> heard;
  const auto listen = [&](const char* who) {
    // `who` is captured by value because the callback runs after `listen` has returned.
    return adapter.ReceivedEvents().Subscribe([&heard, &me, who](const ReceivedEvent& event) {
      EXPECT_EQ(event.SenderId, me);
      heard.push_back(fmt::format("{} {}", who, event.Message.size()));
    });
  };
  const Subscription first = listen("first");
  const Subscription second = listen("second");
  const std::uint8_t message[] = {0x92, 0x05, 0x80};
  adapter.SendEvent(message);
  // One send reaches both subscribers in the order they subscribed; the 3 is the message's length.
  EXPECT_THAT(heard, ElementsAre("first 3", "second 3"));
}

}  // namespace
}  // namespace quarn
