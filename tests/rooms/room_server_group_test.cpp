/*
 * Runs two room servers as one group and checks that players see them as a single place: a join,
 * search, rejoin or new room asked of one server ends on whichever server holds or should hold the
 * room. Clients connect to a server chosen by index, act, and then compare the address they ended
 * on with the group's addresses. Room names, the count of missed joins and the spread of new rooms
 * are checked across both servers.
 */
#include "rooms/server/room_server_group.h"

#include <fmt/core.h>

#include "rooms/room_fixture.h"

namespace quarn {
namespace {

using testing::ElementsAre;

constexpr std::string_view Lobby = "RandomMatchmackingLobby";

RoomOptions Searchable(int level) {
  return {.Lobby = std::string(Lobby), .Properties = {{"C0", level}, {"C1", 1}}};
}

RoomServerOptions Each(std::size_t maxRooms = 1000) {
  RoomServerOptions options;
  options.MaxRooms = maxRooms;
  return options;
}

/// Two servers of one process, on free ports, sharing their rooms' directory.
class ServersOfAProcess : public RoomFixture {
 protected:
  // The base fixture starts a server of its own as well, outside the group. A test must therefore
  // give Connected an Address(n), or its client goes to that other server.
  explicit ServersOfAProcess(RoomServerOptions each = Each()) { Group.Start(each, 2); }

  std::string Address(std::size_t server) const { return Group.ListenAddresses().at(server); }

  RoomServerGroup Group;
};

TEST_F(ServersOfAProcess, SendAJoinByNameToTheServerThatHoldsTheRoom) {
  TestRoomClient& host = Connected("host-user", Address(0));
  Host(host, "1234_ClassicPvp_3");
  TestRoomClient& guest = Connected("guest-user", Address(1));
  ASSERT_TRUE(guest.Client.JoinRoom("1234_ClassicPvp_3"));
  ASSERT_TRUE(Entered(guest));
  // The guest asked server 1 and is now on server 0, where the host made the room.
  EXPECT_EQ(guest.Client.ServerAddress(), Address(0));
  EXPECT_EQ(guest.Client.Room()->LocalActor, 2);
  EXPECT_EQ(guest.Connections, 1);  // moved on without going back to the master
  EXPECT_TRUE(guest.Disconnects.empty());

  guest.Send("from the guest");
  ASSERT_TRUE(Until([&] { return host.Events.size() == 1 && guest.Events.size() == 1; }));
  EXPECT_EQ(host.Events[0], (SeenEvent{2, "guest-user", "from the guest"}));

  // Names are the process's: the other server won't make a second room of the same name.
  TestRoomClient& late = Connected("late-user", Address(1));
  ASSERT_TRUE(late.Client.CreateRoom("1234_ClassicPvp_3", {}));
  EXPECT_TRUE(Failed(late, RoomReturnCode::GameIdAlreadyExists));
  ASSERT_TRUE(late.Client.JoinRoom("1234_ClassicPvp_3"));
  // The host and the guest fill the room, and this answer too comes through the server that
  // doesn't hold it.
  EXPECT_TRUE(Failed(late, RoomReturnCode::GameFull));
  EXPECT_EQ(late.Client.State(), RoomClientState::ConnectedToMasterServer);
}

TEST_F(ServersOfAProcess, FindARandomRoomOnEitherServerOldestFirst) {
  TestRoomClient& older = Connected("older-host", Address(1));
  ASSERT_TRUE(older.Client.CreateRoom("older", Searchable(5)));
  ASSERT_TRUE(Entered(older));
  TestRoomClient& newer = Connected("newer-host", Address(0));
  ASSERT_TRUE(newer.Client.CreateRoom("newer", Searchable(5)));
  ASSERT_TRUE(Entered(newer));

  const std::string filter = "C1 = 1 AND C0 = 5";
  // This searcher asks server 0, which holds "newer", yet gets "older" from server 1: the room's
  // age decides, not the server asked.
  TestRoomClient& first = Connected("first-searcher", Address(0));
  ASSERT_TRUE(first.Client.JoinRandomRoom(std::string(Lobby), filter));
  ASSERT_TRUE(Entered(first));
  EXPECT_EQ(first.Client.Room()->Name, "older");
  EXPECT_EQ(first.Client.ServerAddress(), Address(1));

  // "older" now seats its host and the first searcher, so the search passes on to "newer".
  TestRoomClient& second = Connected("second-searcher", Address(1));
  ASSERT_TRUE(second.Client.JoinRandomRoom(std::string(Lobby), filter));
  ASSERT_TRUE(Entered(second));
  EXPECT_EQ(second.Client.Room()->Name, "newer");
  EXPECT_EQ(second.Client.ServerAddress(), Address(0));

  // Both rooms have two players by now, so nothing is left to match on either server.
  TestRoomClient& third = Connected("third-searcher", Address(1));
  ASSERT_TRUE(third.Client.JoinRandomRoom(std::string(Lobby), filter));
  EXPECT_TRUE(Failed(third, RoomReturnCode::NoMatchFound));
  EXPECT_EQ(third.Failures.back().Operation, RoomOperation::JoinRandom);
}

TEST_F(ServersOfAProcess, RejoinASeatThroughTheFirstServerAfterADrop) {
  TestRoomClient& host = Connected("host-user", Address(1));
  // The seat must outlive the drop and the new connection below, hence 20 seconds.
  Host(host, "5678_Coop_3", {.PlayerTtlMs = 20'000});
  TestRoomClient& guest = Connected("guest-user", Address(1));
  ASSERT_TRUE(guest.Client.JoinRoom("5678_Coop_3"));
  ASSERT_TRUE(Entered(guest));
  host.Send("before the drop");
  ASSERT_TRUE(Until([&] { return guest.Events.size() == 1; }));
  // Copied before the disconnect, as the saved seat that the new client will present.
  const RoomTicket ticket = *guest.Client.Ticket();
  guest.Client.Disconnect();
  // The host's notice shows that the server has dealt with the drop before anyone asks for the
  // seat again.
  ASSERT_TRUE(Until([&] { return host.PlayersLeft.size() == 1; }));

  // A restarted game knows only the first server, and its saved seat.
  TestRoomClient& back = Connected("guest-user", Address(0));
  ASSERT_TRUE(back.Client.RejoinRoom(ticket));
  ASSERT_TRUE(Entered(back));
  EXPECT_EQ(back.Client.ServerAddress(), Address(1));
  EXPECT_EQ(back.Client.ServerRole(), RoomServerRole::Game);
  ASSERT_TRUE(Until([&] { return !back.Events.empty(); }));
  EXPECT_EQ(back.Events[0], (SeenEvent{1, "host-user", "before the drop"}));
}

TEST_F(ServersOfAProcess, CountAnAddresssMissesWhereverItAsks) {
  // The address may miss 10 times at once, as on one server: not 10 times on each.
  std::vector<TestRoomClient*> strangers;
  // Strangers 0 and 2 connect to server 0, strangers 1 and 3 to server 1.
  for (std::size_t i = 0; i < 4; ++i)
    strangers.push_back(&Connected("stranger-" + std::to_string(i), Address(i % 2)));
  int misses = 0;
  for (int code = 0; code < 10; ++code) {
    // Taking turns, strangers 0 and 1 miss three times and strangers 2 and 3 twice, which makes
    // five misses on each server.
    TestRoomClient& stranger = *strangers[code % 4];
    ASSERT_TRUE(stranger.Client.JoinRoom(fmt::format("{:04}_ClassicPvp_3", code)));
    misses += Failed(stranger, RoomReturnCode::GameDoesNotExist);
  }
  EXPECT_EQ(misses, 10);
  // The ten misses are spent for the address as a whole, so each stranger is refused on its next
  // try, whichever server it asks.
  for (TestRoomClient* stranger : strangers) {
    ASSERT_TRUE(stranger->Client.JoinRoom("9999_ClassicPvp_3"));
    EXPECT_TRUE(Failed(*stranger, RoomReturnCode::TooManyMisses)) << stranger->UserId;
  }
}

class FullServersOfAProcess : public ServersOfAProcess {
 protected:
  FullServersOfAProcess() : ServersOfAProcess(Each(/*maxRooms=*/2)) {}
};

TEST_F(FullServersOfAProcess, SendANewRoomToTheEmptierServerUntilEveryOneIsFull) {
  // Each holds 2, and takes a new room itself until it holds one more than the emptiest.
  std::vector<std::string> homes;
  // The rooms held go from 0 and 0 to 1 and 0, then 1 and 1, 2 and 1, and 2 and 2. Every host asks
  // server 0, which passes on the second and the fourth room.
  for (int i = 0; i < 4; ++i) {
    TestRoomClient& host = Connected(fmt::format("host-{}", i), Address(0));
    Host(host, fmt::format("room-{}", i));
    homes.push_back(host.Client.ServerAddress());
  }
  EXPECT_THAT(homes, ElementsAre(Address(0), Address(1), Address(0), Address(1)));

  // Both servers hold their two rooms, so asking the other one doesn't help.
  TestRoomClient& late = Connected("late-host", Address(1));
  ASSERT_TRUE(late.Client.CreateRoom("room-4", {}));
  EXPECT_TRUE(Failed(late, RoomReturnCode::ServerFull));
}

}  // namespace
}  // namespace quarn
