/*
 * Plays whole room scenarios against a real server on a loopback port: creating, joining,
 * searching, relaying events, dropping, rejoining and leaving. A test asks something of a client,
 * then uses the fixture's waits to service the clients until the answer shows in what they
 * recorded. Nothing arrives at a client that isn't serviced, and some tests rely on that to hold a
 * message back. Two derived fixtures start the server with tight limits, and the last tests run a
 * client without the fixture.
 */
#include <fmt/core.h>

#include "rooms/room_fixture.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr std::string_view Lobby = "RandomMatchmackingLobby";

/// A searcher's filter: same battle type in every chain, then level within 0, 1 and 2, and the
/// same matchmaking version.
std::string SearchFilter(int battleType, int level, int version) {
  // For battle type 1, level 5 and version 3 the chains ask for C0 = 5, then C0 from 4 to 6, then
  // C0 from 3 to 7, each with C1 = 1 and C2 = 3.
  return fmt::format(
      "C1 = {0} AND C0 = {1} AND C2 = {2};C1 = {0} AND C0 >= {3} AND C0 <= {4} AND C2 = {2};"
      "C1 = {0} AND C0 >= {5} AND C0 <= {6} AND C2 = {2}",
      battleType, level, version, level - 1, level + 1, level - 2, level + 2);
}

// The properties carry the names that SearchFilter tests: C0 is the level, C1 the battle type and
// C2 the version.
RoomOptions Searchable(int battleType, int level, int version) {
  RoomOptions options;
  options.Lobby = Lobby;
  options.Properties = {{"C0", level}, {"C1", battleType}, {"C2", version}};
  return options;
}

using Rooms = RoomFixture;

TEST_F(Rooms, AreCreatedAndJoinedByName) {
  TestRoomClient& host = Connected("host-user");
  TestRoomClient& guest = Connected("guest-user");
  Host(host, "0042_ClassicPvp_3");
  EXPECT_THAT(host.Created, ElementsAre("0042_ClassicPvp_3"));
  EXPECT_THAT(host.States, testing::Contains(RoomClientState::ConnectedToMasterServer));
  EXPECT_EQ(host.Client.ServerRole(), RoomServerRole::Game);

  ASSERT_TRUE(guest.Client.JoinRoom("0042_ClassicPvp_3"));
  ASSERT_TRUE(Entered(guest));
  // The guest can be seated before the host hears of it, so the host's notice needs a wait of its
  // own.
  ASSERT_TRUE(Until([&] { return !host.Entered.empty(); }));
  EXPECT_EQ(host.Entered[0], (RoomPlayer{2, "guest-user", true}));
  EXPECT_EQ(guest.Client.Room()->LocalActor, 2);
  EXPECT_EQ(guest.Client.Room()->PlayerCount(), 2);

  TestRoomClient& late = Connected("late-user");
  // Failed counts the failures when it is called and waits for one more. That works straight after
  // a request because the reply is only taken in once the client is serviced.
  ASSERT_TRUE(late.Client.JoinRoom("0042_ClassicPvp_3"));
  EXPECT_TRUE(Failed(late, RoomReturnCode::GameFull));
  ASSERT_TRUE(late.Client.JoinRoom("9999_ClassicPvp_3"));
  EXPECT_TRUE(Failed(late, RoomReturnCode::GameDoesNotExist));
  ASSERT_TRUE(late.Client.CreateRoom("0042_ClassicPvp_3", {}));
  EXPECT_TRUE(Failed(late, RoomReturnCode::GameIdAlreadyExists));
  EXPECT_EQ(late.Failures.back().Operation, RoomOperation::Create);
  EXPECT_EQ(late.Client.State(), RoomClientState::ConnectedToMasterServer);
}

TEST_F(Rooms, ClosedRoomsTurnNewPlayersAwayAndRandomSearchesPassThem) {
  TestRoomClient& host = Connected("host-user");
  ASSERT_TRUE(host.Client.CreateRoom("open-then-shut", Searchable(1, 5, 3)));
  ASSERT_TRUE(Entered(host));
  ASSERT_TRUE(host.Client.CloseRoom());
  // The host's own copy of the room changes at once, before any answer is read.
  EXPECT_FALSE(host.Client.Room()->IsOpen);

  // Connecting the guest services the host as well, so the close is on its way before the guest
  // asks to join.
  TestRoomClient& guest = Connected("guest-user");
  ASSERT_TRUE(guest.Client.JoinRoom("open-then-shut"));
  EXPECT_TRUE(Failed(guest, RoomReturnCode::GameClosed));
  // The room fits the first chain and has a free seat, so being closed is all that keeps it out of
  // the search.
  ASSERT_TRUE(guest.Client.JoinRandomRoom(std::string(Lobby), SearchFilter(1, 5, 3)));
  EXPECT_TRUE(Failed(guest, RoomReturnCode::NoMatchFound));
}

TEST_F(Rooms, RandomSearchesTryTheChainsInOrderAndNeverCrossBattleTypesOrVersions) {
  constexpr int Pvp = 1, Coop = 2;
  TestRoomClient& coopHost = Connected("coop-5");
  ASSERT_TRUE(coopHost.Client.CreateRoom("coop-level-5", Searchable(Coop, 5, 3)));
  ASSERT_TRUE(Entered(coopHost));
  TestRoomClient& pvpHost = Connected("pvp-5");
  ASSERT_TRUE(pvpHost.Client.CreateRoom("pvp-level-5", Searchable(Pvp, 5, 3)));
  ASSERT_TRUE(Entered(pvpHost));
  TestRoomClient& newerPvpHost = Connected("pvp-7");
  ASSERT_TRUE(newerPvpHost.Client.CreateRoom("pvp-level-7", Searchable(Pvp, 7, 3)));
  ASSERT_TRUE(Entered(newerPvpHost));

  struct Search {
    std::string_view What;
    int BattleType, Level, Version;
    std::string_view Room;  // empty: no match
  };
  // The order of the rows matters: a searcher that finds a room stays in it and fills it for the
  // rows after. The first takes the last seat of "pvp-level-7", so the fourth, whose widest chain
  // spans levels 6 to 10, finds nothing. In the third, "pvp-level-5" has the right level and
  // battle type and a free seat, but its version is 3 and not 2.
  const Search searches[] = {
      {"same level first, though an older room fits a later chain", Pvp, 7, 3, "pvp-level-7"},
      {"level 7 reaches level 5 on the third chain, in its own battle type", Coop, 7, 3,
       "coop-level-5"},
      {"a co-op room is never offered to a player-versus-player search", Pvp, 5, 2, ""},
      {"level 8 is three from 5 and one from 7, whose room is now full", Pvp, 8, 3, ""},
      {"level 6 reaches the older room on the second chain", Pvp, 6, 3, "pvp-level-5"},
  };
  int searcher = 0;
  for (const Search& search : searches) {
    SCOPED_TRACE(search.What);
    // Each search needs a new client, since one that found a room is seated there.
    TestRoomClient& client = Connected(fmt::format("searcher-{}", ++searcher));
    ASSERT_TRUE(client.Client.JoinRandomRoom(
        std::string(Lobby), SearchFilter(search.BattleType, search.Level, search.Version)));
    if (search.Room.empty()) {
      EXPECT_TRUE(Failed(client, RoomReturnCode::NoMatchFound));
    } else {
      ASSERT_TRUE(Entered(client));
      EXPECT_EQ(client.Client.Room()->Name, search.Room);
    }
  }

  TestRoomClient& other = Connected("other-lobby");
  ASSERT_TRUE(other.Client.JoinRandomRoom("", ""));
  EXPECT_TRUE(Failed(other, RoomReturnCode::NoMatchFound));
  // A filter that can't be read is refused as invalid, which is told apart from a search that
  // found nothing.
  ASSERT_TRUE(other.Client.JoinRandomRoom(std::string(Lobby), "C1 = 1 OR C0 = 5"));
  EXPECT_TRUE(Failed(other, RoomReturnCode::InvalidOperation));
}

TEST_F(Rooms, EchoEventsToEveryoneInOneOrderStampedWithTheirSender) {
  auto [host, guest] = TwoInRoom("room");

  std::vector<SeenEvent> sent;
  for (int i = 0; i < 40; ++i) {
    // The guest sends moves 0, 3, 6 and so on up to 39, which makes 14, and the host the other 26.
    TestRoomClient& sender = i % 3 == 0 ? guest : host;
    sender.Send(fmt::format("move {}", i));
    sent.push_back({sender.Client.Room()->LocalActor, sender.UserId, fmt::format("move {}", i)});
    // Servicing only after every tenth move lets several events from both players travel together.
    if (i % 10 == 9) host.Client.Service(), guest.Client.Service();
  }
  ASSERT_TRUE(Until([&] { return host.Events.size() == 40 && guest.Events.size() == 40; }));
  // Both players must see the very same sequence, whichever way the server interleaved the two
  // senders.
  EXPECT_EQ(host.Events, guest.Events);
  // Each sender's own events keep their order; the room interleaves the two.
  for (TestRoomClient* sender : {&host, &guest}) {
    std::vector<SeenEvent> own, relayed;
    for (const SeenEvent& e : sent)
      if (e.SenderUserId == sender->UserId) own.push_back(e);
    for (const SeenEvent& e : host.Events)
      if (e.SenderUserId == sender->UserId) relayed.push_back(e);
    // Compared sender by sender, because the order in which the test raised the events doesn't fix
    // the order between the two players.
    EXPECT_EQ(own, relayed);
  }
}

TEST_F(Rooms, SendAFramesEventWithTheAcknowledgementOfWhatReachedItInOneDatagram) {
  auto [host, guest] = TwoInRoom("room");
  // The notice of the guest's arrival is read now, so that it can't turn up while datagrams are
  // being counted below.
  ASSERT_TRUE(Until([&] { return !host.Entered.empty(); }));
  guest.Send("theirs");
  // The room relays it to the host, then echoes it to the guest, in one pass: once the echo is in,
  // the relay waits in the host's socket, unread, when the host's next frame raises its own.
  ASSERT_TRUE(Until([&] { return guest.Events.size() == 1; }, {&guest}));
  host.Send("mine");
  // Taken after the event is raised and before the service, so that the difference covers that
  // single service.
  const std::uint32_t before = host.Client.DatagramsSent();
  host.Client.Service();
  ASSERT_GE(host.Events.size(), 1U) << "the relay had not arrived";
  // One datagram for the event and the relay's acknowledgement. The echo of the host's own event
  // may come back within the same service, and its acknowledgement takes a datagram of its own.
  EXPECT_EQ(host.Client.DatagramsSent() - before, host.Events.size());
  ASSERT_TRUE(Until([&] { return host.Events.size() == 2 && guest.Events.size() == 2; }));
  EXPECT_EQ(host.Events, guest.Events);
}

TEST_F(Rooms, ReplayTheirCacheToWhoeverJoinsLater) {
  TestRoomClient& host = Connected("host-user");
  Host(host, "room");
  host.Send("first");
  // Players already in the room still get it: the host sees three events, but only two are kept
  // for later.
  host.Send("not kept", /*cached=*/false);
  host.Send("second");
  ASSERT_TRUE(Until([&] { return host.Events.size() == 3; }));

  TestRoomClient& guest = Connected("guest-user");
  ASSERT_TRUE(guest.Client.JoinRoom("room"));
  ASSERT_TRUE(Entered(guest));
  guest.Send("third");
  // The guest counts two replayed events and its own; the host counts its three and the guest's
  // one.
  ASSERT_TRUE(Until([&] { return guest.Events.size() == 3 && host.Events.size() == 4; }));
  EXPECT_THAT(guest.Events,
              ElementsAre(SeenEvent{1, "host-user", "first"}, SeenEvent{1, "host-user", "second"},
                          SeenEvent{2, "guest-user", "third"}));
}

TEST_F(Rooms, KeepADroppedSeatForItsHolderWithTheSecretOnly) {
  RoomOptions options;
  // Long enough for all the refused attempts below to happen while the seat is still held.
  options.PlayerTtlMs = 5'000;
  auto [host, guest] = TwoInRoom("room", options);
  host.Send("before the drop");
  // The guest must have this event before it drops, because the test expects to see it a second
  // time after the rejoin.
  ASSERT_TRUE(Until([&] { return guest.Events.size() == 1; }));

  guest.Client.Disconnect();
  ASSERT_TRUE(Until([&] { return !host.PlayersLeft.empty() && !guest.Disconnects.empty(); }));
  // The `true` says that the player is inactive: its seat is held, not given up.
  EXPECT_THAT(host.PlayersLeft, ElementsAre(Pair("guest-user", true)));
  EXPECT_THAT(guest.Disconnects, ElementsAre(Pair(RoomDisconnectCause::DisconnectByClientLogic,
                                                  RoomServerRole::Game)));
  host.Send("while away");

  // The opponent knows the user id, but not the secret.
  TestRoomClient& impostor = Connected("guest-user");
  ASSERT_TRUE(impostor.Client.RejoinRoom(RoomTicket{"room", {}}));
  EXPECT_TRUE(Failed(impostor, RoomReturnCode::JoinFailedWithRejoinerNotFound));
  // A plain join under the same user id doesn't get the held seat either, and has a refusal code
  // of its own.
  ASSERT_TRUE(impostor.Client.JoinRoom("room"));
  EXPECT_TRUE(Failed(impostor, RoomReturnCode::JoinFailedFoundInactiveJoiner));
  TestRoomClient& stranger = Connected("stranger");
  // This is the guest's real ticket under another user id, so the secret alone isn't enough. It
  // also shows that a ticket outlasts a disconnect.
  ASSERT_TRUE(stranger.Client.RejoinRoom(*guest.Client.Ticket()));
  EXPECT_TRUE(Failed(stranger, RoomReturnCode::JoinFailedWithRejoinerNotFound));

  ASSERT_TRUE(guest.Client.ReconnectAndRejoin());
  ASSERT_TRUE(Entered(guest));
  // The test client keeps its events across connections: one from before the drop, then the room's
  // two cached events replayed, which makes three.
  ASSERT_TRUE(Until([&] { return guest.Events.size() == 3; }));
  EXPECT_THAT(guest.Events, ElementsAre(SeenEvent{1, "host-user", "before the drop"},
                                        SeenEvent{1, "host-user", "before the drop"},
                                        SeenEvent{1, "host-user", "while away"}));
  EXPECT_EQ(guest.Client.Room()->LocalActor, 2);
  // The first entry is the guest's join, the second its return.
  ASSERT_TRUE(Until([&] { return host.Entered.size() == 2; }));

  // A rejoin takes the seat over from a connection the server still counts as live.
  const RoomTicket ticket = *guest.Client.Ticket();
  TestRoomClient& newDevice = Connected("guest-user");
  ASSERT_TRUE(newDevice.Client.RejoinRoom(ticket));
  ASSERT_TRUE(Entered(newDevice));
  // The first disconnect was the guest's own; the second comes from the server when the new device
  // takes the seat.
  ASSERT_TRUE(Until([&] { return !guest.Disconnects.empty() && guest.Disconnects.size() == 2; }));
  EXPECT_EQ(guest.Disconnects.back().first, RoomDisconnectCause::SeatTakenOver);
}

TEST_F(Rooms, GiveADroppedSeatUpOnceItsTimeToLiveRunsOut) {
  RoomOptions options;
  // Short enough to run out while the test waits.
  options.PlayerTtlMs = 150;
  auto [host, guest] = TwoInRoom("room", options);
  const RoomTicket ticket = *guest.Client.Ticket();

  guest.Client.Disconnect();
  // Two notices come for one player: first that it is inactive, then, once the 150 ms are over,
  // that it is gone.
  ASSERT_TRUE(Until([&] { return host.PlayersLeft.size() == 2; }));
  EXPECT_THAT(host.PlayersLeft, ElementsAre(Pair("guest-user", true), Pair("guest-user", false)));

  // A newcomer can have the freed seat, which also means the room is full again when the old
  // ticket is tried.
  TestRoomClient& next = Connected("next-user");
  ASSERT_TRUE(next.Client.JoinRoom("room"));
  ASSERT_TRUE(Entered(next));
  ASSERT_TRUE(guest.Client.ReconnectToMaster());
  // The first connection was counted when the guest joined, so the second marks the return to the
  // master.
  ASSERT_TRUE(Until([&] { return guest.Connections == 2; }));
  ASSERT_TRUE(guest.Client.RejoinRoom(ticket));
  EXPECT_TRUE(Failed(guest, RoomReturnCode::JoinFailedWithRejoinerNotFound));
}

TEST_F(Rooms, ForgetASeatThatIsLeftForGood) {
  auto [host, guest] = TwoInRoom("room");
  ASSERT_TRUE(guest.Client.LeaveRoom());
  ASSERT_TRUE(Until([&] { return guest.Lefts == 1 && !host.PlayersLeft.empty(); }));
  // Leaving on purpose gives a single notice with `false`, without the inactive stage that a drop
  // goes through.
  EXPECT_THAT(host.PlayersLeft, ElementsAre(Pair("guest-user", false)));
  // Unlike a disconnect, leaving discards the ticket, so there is no seat to come back to.
  EXPECT_FALSE(guest.Client.Ticket());
  EXPECT_FALSE(guest.Client.RaiseEvent({}));

  // With the guest gone the host is the last player, and the room's name is unknown once it leaves
  // too.
  ASSERT_TRUE(host.Client.LeaveRoom());
  ASSERT_TRUE(Until([&] { return host.Lefts == 1; }));
  ASSERT_TRUE(guest.Client.JoinRoom("room"));
  EXPECT_TRUE(Failed(guest, RoomReturnCode::GameDoesNotExist));
}

TEST_F(Rooms, StopSeatingNewPlayersBeforeTheirActorNumbersWouldWrap) {
  TestRoomClient& host = Connected("host-user");
  TestRoomClient& guest = Connected("guest-user");
  Host(host, "revolving door");
  // The host is actor 1, and a number isn't given out again after its player leaves, so 254 joins
  // by one guest use up 2 to 255.
  for (int actor = 2; actor <= 255; ++actor) {
    ASSERT_TRUE(guest.Client.JoinRoom("revolving door"));
    ASSERT_TRUE(Entered(guest));
    ASSERT_EQ(guest.Client.Room()->LocalActor, actor);
    ASSERT_TRUE(guest.Client.LeaveRoom());
    // A new join is only possible once the client is back at the master.
    ASSERT_TRUE(
        Until([&] { return guest.Client.State() == RoomClientState::ConnectedToMasterServer; }));
  }
  // The room has a free seat but no actor number left, and answers as a closed room does.
  ASSERT_TRUE(guest.Client.JoinRoom("revolving door"));
  EXPECT_TRUE(Failed(guest, RoomReturnCode::GameClosed));
  EXPECT_TRUE(host.Disconnects.empty());
  EXPECT_TRUE(guest.Disconnects.empty());
}

class SmallRooms : public RoomFixture {
 protected:
  static RoomServerOptions Small() {
    RoomServerOptions options;
    // Room for two of the 60-byte events below but not three. Their payloads come to only 180
    // bytes, so the cache counts more than the payload of each event.
    options.CacheBytesPerRoom = 200;
    return options;
  }
  SmallRooms() : RoomFixture(Small()) {}
};

TEST_F(SmallRooms, RefuseEventsPastAFullCacheAndRelayNoneOfThem) {
  TestRoomClient& host = Connected("host-user");
  Host(host, "room");
  const std::string chunk(60, 'x');
  for (int i = 0; i < 3; ++i) host.Send(chunk);
  // Each event ends either as an echo or as a refusal, so the sum tells when all three are
  // answered.
  ASSERT_TRUE(Until([&] { return host.Events.size() + host.Refusals.size() == 3; }));
  EXPECT_EQ(host.Events.size(), 2);
  EXPECT_THAT(host.Refusals, ElementsAre(RoomReturnCode::CacheFull));
  // An event that isn't cached needs no space there, so a full cache doesn't stop it.
  host.Send("uncached still goes", /*cached=*/false);
  EXPECT_TRUE(Until([&] { return host.Events.size() == 3; }));
}

/// Misses that grow back in a second, and rooms that wait a moment for newcomers.
class QuickRooms : public RoomFixture {
 protected:
  static constexpr auto Lifetime = std::chrono::milliseconds(300);
  static RoomServerOptions Quick() {
    RoomServerOptions options;
    // One connection may miss twice, but all connections of an address share three misses, so
    // either limit can be the one that refuses.
    options.MissesPerConnection = {2, std::chrono::seconds(1)};
    options.MissesPerAddress = {3, std::chrono::seconds(1)};
    options.OpenRoomLifetime = Lifetime;
    return options;
  }
  QuickRooms() : RoomFixture(Quick()) {}

  /// `client`'s join of the room `name` is refused with `code`.
  bool JoinIsRefused(TestRoomClient& client, const std::string& name, RoomReturnCode code) {
    // If the client itself turns the request down, no reply will come, and the check ends here
    // without waiting for one.
    return client.Client.JoinRoom(name) && Failed(client, code);
  }
};

TEST_F(QuickRooms, GiveRefusedNamesBackOneAtATimeAsTimePasses) {
  TestRoomClient& sweeper = Connected("sweeper");
  EXPECT_TRUE(JoinIsRefused(sweeper, "0001", RoomReturnCode::GameDoesNotExist));
  EXPECT_TRUE(JoinIsRefused(sweeper, "0002", RoomReturnCode::GameDoesNotExist));
  // The sweeper has spent its own two misses, while its address still has one of three left.
  EXPECT_TRUE(JoinIsRefused(sweeper, "0003", RoomReturnCode::TooManyMisses));
  // Another connection of the address has what is left of the address's misses, and no more.
  TestRoomClient& other = Connected("other");
  EXPECT_TRUE(JoinIsRefused(other, "0003", RoomReturnCode::GameDoesNotExist));
  // The other connection has missed only once, but that was the address's third miss.
  EXPECT_TRUE(JoinIsRefused(other, "0004", RoomReturnCode::TooManyMisses));

  // A little over a second gives one miss back, to the connection and to the address. The next
  // wrong name spends it, and the one after is refused again.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  EXPECT_TRUE(JoinIsRefused(sweeper, "0004", RoomReturnCode::GameDoesNotExist));
  EXPECT_TRUE(JoinIsRefused(sweeper, "0005", RoomReturnCode::TooManyMisses));
}

TEST_F(QuickRooms, CloseARoomThatWaitedTooLongToNewcomersButKeepItsPlayers) {
  TestRoomClient& host = Connected("host-user");
  // Connected before the wait, so that the join goes out as soon as the room's time is over.
  TestRoomClient& late = Connected("late-user");
  Host(host, "0042_ClassicPvp_3");
  std::this_thread::sleep_for(Lifetime + std::chrono::milliseconds(200));
  EXPECT_TRUE(JoinIsRefused(late, "0042_ClassicPvp_3", RoomReturnCode::GameClosed));
  // The lifetime shuts out newcomers only; the host can still raise events and get them back.
  host.Send("still heard");
  EXPECT_TRUE(Until([&] { return host.Events.size() == 1; }));
  EXPECT_TRUE(host.Disconnects.empty());
}

// The client is never serviced here, so each refusal comes from the client itself, and its state
// stays None. The last two cases are an address without a port and an empty user id.
TEST(RoomClients, RefuseOperationsOutOfTurnWithoutContactingTheServer) {
  TestRoomClient client("user");
  EXPECT_FALSE(client.Client.JoinRoom("room"));
  EXPECT_FALSE(client.Client.RaiseEvent({}));
  EXPECT_FALSE(client.Client.ReconnectAndRejoin());
  EXPECT_FALSE(client.Client.Connect("no port", "user"));
  EXPECT_FALSE(client.Client.Connect("127.0.0.1:1", ""));
  EXPECT_EQ(client.Client.State(), RoomClientState::None);
}

TEST(RoomClients, ReportAServerThatNeverAnswersAsAFailedConnection) {
  TestRoomClient client("user");
  // Keeps the wait for a silent server well within the loop's ten seconds.
  client.Client.SetDisconnectTimeout(std::chrono::milliseconds(300));
  // A port that was just free: nothing listens there.
  std::uint16_t port = 0;
  {
    RoomServerThread gone;
    gone.Start({});
    // Copied out before the closing brace ends the server that held the port.
    port = gone.Port();
  }
  ASSERT_TRUE(client.Client.Connect(fmt::format("127.0.0.1:{}", port), "user"));
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // There is no fixture here to service the client, so the test does it, with a deadline in case
  // no disconnect is ever reported.
  while (client.Disconnects.empty() && std::chrono::steady_clock::now() < end) {
    client.Client.Service();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Exactly one disconnect is expected. Its role is Name, since this client never got an answer
  // from a server.
  EXPECT_THAT(client.Disconnects,
              ElementsAre(Pair(RoomDisconnectCause::ExceptionOnConnect, RoomServerRole::Name)));
  EXPECT_EQ(client.Client.State(), RoomClientState::Disconnected);
}

}  // namespace
}  // namespace quarn
