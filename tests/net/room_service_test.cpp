/*
 * Runs whole game clients against a room service on this machine: the server program, servers
 * inside the test process, or one that a client hosts itself. A test asks for something through a
 * client's battle system, then pumps the clients until a condition on match state, room name or
 * log holds. A client's frames run only inside a pump, so leaving one out of the call makes it
 * stand still. Preferences live outside the clients, which lets a test destroy one and build
 * another that carries on as the same player.
 */
#include <memory>

#include <gmock/gmock.h>

#include "core/text/hex.h"
#include "net/net_client.h"
#include "net/wire/codec.h"
#include "rooms/filter/lobby_filter.h"
#include "rooms/server/room_server_group.h"
#include "rooms/stranger.h"
#include "support/log_capture.h"
#include "support/rooms_program.h"

namespace quarn {
namespace {

// Sets the address alone; the other settings keep their defaults.
RoomServiceSettings On(const std::string& address) {
  return {.Server = address};
}

/// The host opens a random duel's room and the guest's search finds it; false if they don't meet.
bool PairInARandomDuel(NetClient& host, NetClient& guest) {
  host.Connect().ConnectToBattle(BattleType::ClassicPvp);
  // The guest may search only once the host has a room. If both searched at the same moment, each
  // could open a room of its own and they would not meet.
  if (!Pump([&] { return !host.Adapter().CurrentRoomName().empty(); }, host, guest)) return false;
  guest.Connect().ConnectToBattle(BattleType::ClassicPvp);
  return Pump([&] { return host.InBattle() && guest.InBattle(); }, host, guest);
}

/// Two clients on the real server program, both on the server.
class RealServerTest : public testing::Test {
 protected:
  // A failed assertion here skips the test's body, so each test can take for granted that both
  // clients are connected. The address comes first, since without one the pump would only run out
  // its minute.
  void SetUp() override {
    ASSERT_FALSE(Address.empty());
    ASSERT_TRUE(Pump([&] { return Host.OnServer() && Guest->OnServer(); }, Host, *Guest));
  }

  /// The host makes a friend's room and the guest joins it by its code; empty if they don't meet.
  std::string FriendJoins(BattleType type) {
    Host.Connect().CreateRoom(type);
    if (!Pump([&] { return !Host.Adapter().CurrentRoomName().empty(); }, Host, *Guest)) return {};
    std::string room = Host.Adapter().CurrentRoomName();
    // A room's name starts with its code: from 0042_ClassicPvp_1 the friend passes on 0042. The
    // type goes along separately.
    Guest->Connect().ConnectToBattle(room.substr(0, 4), type);
    if (!Pump([&] { return Host.InBattle() && Guest->InBattle(); }, Host, *Guest)) return {};
    return room;
  }

  // The order of these members matters. The address is read from the program, and both clients
  // need the address and their preferences, so the clients are built last and destroyed first,
  // while all they rely on still stands.
  RoomsProgram Program;
  const std::string Address = Program.ListenAddress();
  MemoryPreferences HostPreferences, GuestPreferences;
  NetClient Host{1, On(Address), HostPreferences};
  // Held by pointer so that a test can end this client midway and build its successor over the
  // same GuestPreferences.
  std::unique_ptr<NetClient> Guest = std::make_unique<NetClient>(2, On(Address), GuestPreferences);
};

TEST(RoomService, EveryChainOfARandomSearchKeepsToItsBattleType) {
  const std::string text = RoomServiceAdapter::RandomRoomFilter(
      {.BattleType = BattleType::ClassicPvp, .MatchmakingVersion = 3, .Level = 5});
  std::string fault;
  const std::optional<LobbyFilter> filter = LobbyFilter::Parse(text, fault);
  ASSERT_TRUE(filter) << fault;
  ASSERT_EQ(filter->Chains.size(), 3u);

  // C0 holds the level, C1 the battle type and C2 the matchmaking version. The version stays at
  // the 3 that the search asks for, so a mismatch can come only from the level or the type.
  const auto room = [](BattleType type, int level) {
    return std::vector<RoomProperty>{{"C0", level}, {"C1", static_cast<int>(type)}, {"C2", 3}};
  };
  EXPECT_TRUE(LobbyFilter::Matches(filter->Chains[0], room(BattleType::ClassicPvp, 5)));
  EXPECT_TRUE(LobbyFilter::Matches(filter->Chains[2], room(BattleType::ClassicPvp, 7)));
  // Each chain is matched by itself, so each has to carry the limits in full. For a search at
  // level 5, the first takes a room of level 5 and the last one of level 7, but none may take
  // level 8 or a coop room of the player's own level.
  for (const auto& chain : filter->Chains) {
    EXPECT_FALSE(LobbyFilter::Matches(chain, room(BattleType::ClassicCoop, 5))) << text;
    EXPECT_FALSE(LobbyFilter::Matches(chain, room(BattleType::ClassicPvp, 8))) << text;
  }
}

TEST_F(RealServerTest, ABattleStartsAndADroppedPlayerRejoinsAfterARestart) {
  NetClient& host = Host;
  std::unique_ptr<NetClient>& guest = Guest;

  ASSERT_TRUE(PairInARandomDuel(host, *guest));

  const std::string room = host.Adapter().CurrentRoomName();
  EXPECT_EQ(guest->Adapter().CurrentRoomName(), room);
  EXPECT_TRUE(host.Client.Data.Match.GetOwnContext()->IsHost);
  EXPECT_EQ(host.Client.Data.Match.GetEnemyContext()->PlayerId, guest->Player());
  EXPECT_EQ(guest->Client.Data.Match.GetEnemyContext()->PlayerId, host.Player());
  EXPECT_FALSE(host.Client.Data.Match.GetEnemyContext()->IsBot);

  // The guest's game is killed: its seat waits, and the host hears the opponent may come back.
  const Guid guestId = guest->Player();
  guest.reset();
  ASSERT_TRUE(Pump([&] { return host.Match().Is(BattleStatus::Reconnect); }, host));

  // Takes the same seed and the preferences the ended client leaves behind, so that it comes up as
  // the same player. The id has to match, because the room lists its seats by player id.
  NetClient restarted(2, On(Address), GuestPreferences);
  ASSERT_EQ(restarted.Player(), guestId);
  ASSERT_TRUE(Pump([&] { return restarted.OnServer(); }, host, restarted));
  restarted.Connect().RejoinToBattle();
  ASSERT_TRUE(Pump(
      [&] {
        // The room's name alone is not enough to go on: the checks below read the enemy's context
        // through its pointer, so the wait also covers its arrival.
        return restarted.Adapter().CurrentRoomName() == room &&
               restarted.Client.Data.Match.GetEnemyContext() != nullptr;
      },
      host, restarted));
  EXPECT_EQ(restarted.Client.Data.Match.GetOwnContext()->PlayerId, guestId);
  EXPECT_EQ(restarted.Client.Data.Match.GetEnemyContext()->PlayerId, host.Player());
  // The host stayed in the room throughout, so the player who comes back must not take over that
  // role.
  EXPECT_FALSE(restarted.Client.Data.Match.GetOwnContext()->IsHost);
  EXPECT_TRUE(Pump([&] { return restarted.InBattle() && host.InBattle(); }, host, restarted))
      << EnumName(restarted.Match().Status.Value()) << " " << EnumName(host.Match().Status.Value());
}

TEST(RoomService, APairAndARejoinAfterARestartCrossTheServersOfOneProcess) {
  RoomServerGroup servers;
  servers.Start({}, 2);
  const std::vector<std::string> addresses = servers.ListenAddresses();
  // The host was sent on to the second server by an earlier battle; the guest knows the first.
  MemoryPreferences hostPreferences, guestPreferences;
  NetClient host(1, On(addresses[1]), hostPreferences);
  auto guest = std::make_unique<NetClient>(2, On(addresses[0]), guestPreferences);
  ASSERT_TRUE(Pump([&] { return host.OnServer() && guest->OnServer(); }, host, *guest));

  ASSERT_TRUE(PairInARandomDuel(host, *guest));
  const std::string room = host.Adapter().CurrentRoomName();
  EXPECT_EQ(guest->Adapter().CurrentRoomName(), room);
  // The guest started on the first address. The room was opened on the second server, so joining
  // it has to move the guest's connection there.
  EXPECT_EQ(guest->Adapter().Client().ServerAddress(), addresses[1]);
  EXPECT_EQ(guest->Client.Data.Match.GetEnemyContext()->PlayerId, host.Player());

  guest.reset();
  ASSERT_TRUE(Pump([&] { return host.Match().Is(BattleStatus::Reconnect); }, host));
  // Starts from the first address again, although the seat is kept on the second server, so the
  // rejoin has to cross over just as the search did.
  NetClient restarted(2, On(addresses[0]), guestPreferences);
  ASSERT_TRUE(Pump([&] { return restarted.OnServer(); }, host, restarted));
  restarted.Connect().RejoinToBattle();
  EXPECT_TRUE(Pump([&] { return restarted.InBattle() && host.InBattle(); }, host, restarted))
      << EnumName(restarted.Match().Status.Value()) << " " << EnumName(host.Match().Status.Value());
  EXPECT_EQ(restarted.Adapter().CurrentRoomName(), room);
  EXPECT_EQ(restarted.Adapter().Client().ServerAddress(), addresses[1]);
}

TEST_F(RealServerTest, AFriendJoinsByTheRoomsCode) {
  NetClient& host = Host;
  NetClient& friendly = *Guest;
  const std::string room = FriendJoins(BattleType::ClassicCoop);
  // The whole name must match: four digits of code, the battle type and a number.
  ASSERT_THAT(room, testing::MatchesRegex("[0-9]{4}_ClassicCoop_[0-9]+"));
  EXPECT_EQ(friendly.Adapter().CurrentRoomName(), room);
  EXPECT_EQ(host.Client.Data.Match.GetEnemyContext()->PlayerId, friendly.Player());
  // With both players in, the room no longer takes others; this reads the host's own view of it.
  EXPECT_FALSE(host.Adapter().Client().Room()->IsOpen);
}

// The developers' quit: the seat is given up for good, and this device's battle isn't told.
TEST_F(RealServerTest, AQuitOfTheRoomGivesTheSeatUpForGoodPastTheMatchmaking) {
  ASSERT_FALSE(FriendJoins(BattleType::ClassicPvp).empty());
  const std::string guestId = Guest->Player().ToString();
  Guest->Adapter().QuitRoom();
  // The guest must be missing from the list altogether; a seat that is merely inactive is still
  // kept for its player. If the host has no room there is no list to judge by, and that doesn't
  // count as gone.
  const auto isGone = [&] {
    const std::optional<CurrentRoom>& seats = Host.Adapter().Client().Room();
    return seats && std::ranges::none_of(seats->Players, [&](const RoomPlayer& player) {
             return player.UserId == guestId;
           });
  };
  ASSERT_TRUE(Pump(isGone, Host, *Guest));
  EXPECT_TRUE(Guest->Adapter().CurrentRoomName().empty());
  EXPECT_FALSE(Guest->Adapter().Client().Ticket());  // no seat to take back
  EXPECT_TRUE(Guest->InBattle());
}

/// One device of a friend's duel is stopped for five seconds, and then goes on.
void StandStillAndRejoin(NetClient& stopped, NetClient& running) {
  // Either role can be the stopped one, so the roles are read from the match. `host` and
  // `friendly` are the same two clients under other names.
  NetClient& host = stopped.Client.Data.Match.GetOwnContext()->IsHost ? stopped : running;
  NetClient& friendly = &host == &stopped ? running : stopped;
  const std::string room = stopped.Adapter().CurrentRoomName();

  // Only the other runs, until the server has given the stopped one up.
  const auto isStoppedAway = [&] {
    // Looks for a player who is still listed but inactive. One who is missing from the list
    // doesn't count, since the rejoin below needs the seat.
    const std::optional<CurrentRoom>& seats = running.Adapter().Client().Room();
    return seats && std::ranges::any_of(seats->Players, [&](const RoomPlayer& player) {
             return player.UserId == stopped.Player().ToString() && !player.IsActive;
           });
  };
  const auto stoppedAt = std::chrono::steady_clock::now();
  // The condition never holds, so this runs for the full five seconds and its result is of no use.
  // `Pump` would not do here: it advances a frame on each pass however little time has gone by,
  // and the running game would race ahead of the real clock.
  PumpInRealTime([] { return false; }, std::chrono::seconds(5), running);
  ASSERT_TRUE(PumpInRealTime(isStoppedAway, std::chrono::seconds(5), running));
  // Measured, not taken as five seconds, because the wait for the server adds to it: if the server
  // needs two seconds more, the stopped clock has to jump by about 7000 ms.
  const auto stoppedFor = std::chrono::steady_clock::now() - stoppedAt;

  // It goes on: its clock has jumped, and it learns at once that the room went on without it.
  stopped.Client.Clock.Advance(
      std::chrono::duration_cast<std::chrono::milliseconds>(stoppedFor).count());
  EXPECT_TRUE(PumpInRealTime([&] { return stopped.Match().Is(BattleStatus::Reconnect); },
                             std::chrono::seconds(1), host, friendly));

  // Its rejoin comes while the seat is kept, and both play on against each other.
  const auto isPlayingTheOther = [](NetClient& client) {
    // Being in battle proves little by itself, since a device can also play on against the bot.
    // The match must be online too, with an enemy who is present and is no bot.
    const BattleContext* enemy = client.Client.Data.Match.GetEnemyContext();
    return client.InBattle() && !client.Match().Offline && enemy && !enemy->IsBot;
  };
  EXPECT_TRUE(
      Pump([&] { return isPlayingTheOther(host) && isPlayingTheOther(friendly); }, host, friendly))
      << EnumName(host.Match().Status.Value()) << " " << EnumName(friendly.Match().Status.Value());
  EXPECT_EQ(stopped.Adapter().CurrentRoomName(), room);
  // The roles survive the stop, even when it was the host that stood still.
  EXPECT_TRUE(host.Client.Data.Match.GetOwnContext()->IsHost);
  EXPECT_EQ(friendly.Client.Data.Match.GetEnemyContext()->PlayerId, host.Player());
  EXPECT_EQ(host.Client.Data.Match.GetEnemyContext()->PlayerId, friendly.Player());

  // The same battle: what either places from now on stands on both devices.
  const auto towers = [](NetClient& device, NetClient& owner) {
    // Counts the towers on the owner's board as `device` sees it, so that one board can be
    // compared on both devices.
    return device.Client.Data.Match.GetBattleContext(owner.Player())->SpawnedTowers.size();
  };
  for (NetClient* placer : {&friendly, &host}) {
    NetClient& other = placer == &host ? friendly : host;
    const std::size_t before = towers(*placer, *placer);
    // Both devices must agree before the placement, or the count awaited below would prove
    // nothing. If both show 2 towers, the other device has to reach exactly 3.
    ASSERT_EQ(towers(other, *placer), before);
    placer->Client.Battle.TowerSpawner.SpawnTower(/*isEnemy=*/false);
    EXPECT_TRUE(Pump([&] { return towers(other, *placer) == before + 1; }, host, friendly));
  }
}

TEST_F(RealServerTest, AFriendWhoseGameStoodStillForFiveSecondsRejoinsTheSameDuel) {
  ASSERT_FALSE(FriendJoins(BattleType::ClassicPvp).empty());
  // A failed ASSERT in the helper ends only the helper and not the test, so nothing that relies on
  // its outcome may follow it here.
  StandStillAndRejoin(*Guest, Host);
}

TEST_F(RealServerTest, AHostWhoseGameStoodStillForFiveSecondsRejoinsTheSameDuel) {
  ASSERT_FALSE(FriendJoins(BattleType::ClassicPvp).empty());
  StandStillAndRejoin(Host, *Guest);
}

TEST_F(RealServerTest, APeerThatFloodsRefusedRecordsIsGivenUpAndFillsNoErrorLog) {
  const std::string room = FriendJoins(BattleType::ClassicPvp);
  ASSERT_FALSE(room.empty());
  const Guid guestId = Guest->Player();
  // The secret is the hex text before the first space of the saved seat.
  const std::string seat = GuestPreferences.Get(RoomServiceAdapter::SeatKey).value_or("");
  Guest.reset();

  // A hostile program takes the guest's seat with its secret and sends what no device accepts.
  const std::optional<std::vector<std::uint8_t>> secret = ParseHex(seat.substr(0, seat.find(' ')));
  // The copy into the message checks no bounds, so the length has to be settled before it.
  ASSERT_TRUE(secret && secret->size() == RoomLimits::SecretBytes);
  Stranger hostile(static_cast<std::uint16_t>(std::stoi(Address.substr(Address.rfind(':') + 1))),
                   "127.0.0.1");
  ASSERT_TRUE(hostile.Greet(guestId.ToString()));
  RejoinMessage rejoin{room, {}};
  std::ranges::copy(*secret, rejoin.Secret.begin());
  hostile.Send(rejoin);
  // The rejoin must be answered before the flood starts, so that the records come from a seat in
  // the room.
  ASSERT_TRUE(hostile.Await());

  // What it sends, in turn: bytes that don't decode, a record in the host's name, and a record
  // of its own that the command refuses.
  LogCapture log;
  const Message forged = Encode(ForPlayer(Host.Player(), LeaveBattleCommandData{}));
  const std::vector<std::uint8_t> junk{0xC1, 0xFF, 0x00, 0x13};
  GuidSource guids(7);
  const auto refusedByItsCommand = [&] {
    SpawnTowerCommandData spawn = ForPlayer(guestId, SpawnTowerCommandData{});
    // A new id for each record keeps it from passing for a repeat of an earlier one, which leaves
    // the unknown tower as the reason to refuse it.
    spawn.Guid = guids.New();
    spawn.TowerId = "tower.nowhere";
    return std::vector<std::uint8_t>(Encode(spawn));
  };
  const auto refused = [&] { return Host.Client.Net.RoomChannel.Refusals().Refused(guestId); };
  for (int i = 0; i < 300; ++i) {
    // The three kinds take turns: i = 0 sends junk, 1 the forged record, 2 the refused tower, and
    // 3 junk again.
    std::vector<std::uint8_t> payload = i % 3 == 0   ? junk
                                        : i % 3 == 1 ? std::vector<std::uint8_t>(forged)
                                                     : refusedByItsCommand();
    hostile.Send(RaiseEventMessage{RoomServiceAdapter::CommandEventCode, true, std::move(payload)});
    // The host gets frames after every 25 records, so it works through the flood as it grows: at i
    // = 24 it runs until more than 12 are refused, at i = 49 until more than 24. Going offline
    // ends the wait as well, because the count need not rise after that.
    if (i % 25 == 24) {
      hostile.Pass();
      (void)Pump([&] { return refused() > i / 2 || Host.Match().Offline; }, Host);
    }
  }
  ASSERT_TRUE(
      Pump([&] { return Host.Match().Offline && Host.Adapter().CurrentRoomName().empty(); }, Host));

  // Given up once past its allowance: the host plays on against the bot, and leaves the room.
  EXPECT_TRUE(Host.Client.Net.RoomChannel.Refusals().IsGivenUp(guestId));
  // The count has to pass the allowance and yet stay below the 300 sent, which shows that counting
  // stopped once the peer was given up.
  EXPECT_GT(refused(), static_cast<int>(PeerRefusals::Burst));
  EXPECT_LT(refused(), 300);
  EXPECT_TRUE(Host.Adapter().CurrentRoomName().empty());
  EXPECT_TRUE(Host.Match().IsUnderWay());
  EXPECT_THAT(log.Errors, testing::IsEmpty());
  const auto told = std::ranges::count_if(log.Infos, [](const std::string& line) {
    return line.starts_with("[Rooms] Refused a record");
  });
  // The number of lines is fixed per peer, however many records were refused.
  EXPECT_EQ(told, PeerRefusals::LoggedPerPeer);
}

TEST_F(RealServerTest, EventsOfAStrangerWhoIsNoPlayerAreDroppedAndToldOnce) {
  Host.Connect().ConnectToBattle(BattleType::ClassicPvp);
  // Only the host is pumped, and it waits alone in its room, so the stranger can take the open
  // seat.
  ASSERT_TRUE(Pump([&] { return !Host.Adapter().CurrentRoomName().empty(); }, Host));
  Stranger hostile(static_cast<std::uint16_t>(std::stoi(Address.substr(Address.rfind(':') + 1))),
                   "127.0.0.1");
  ASSERT_TRUE(hostile.Greet("not-a-player"));
  hostile.Send(JoinRandomMessage{RoomServiceAdapter::RandomMatchmakingLobby, ""});
  const std::optional<Stranger::Answer> seat = hostile.Await();
  // Without a granted seat the events below would have no room to go to.
  ASSERT_TRUE(seat && seat->Code == RoomReturnCode::Ok);

  LogCapture log;
  // The record is well formed and names the host, so what gets it dropped is who sent it, not what
  // it says.
  const Message record = Encode(ForPlayer(Host.Player(), LeaveBattleCommandData{}));
  for (int i = 0; i < 100; ++i) {
    hostile.Send(RaiseEventMessage{RoomServiceAdapter::CommandEventCode, true,
                                   std::vector<std::uint8_t>(record)});
    if (i % 25 == 24) hostile.Pass();
  }
  const auto told = [&] {
    return std::ranges::count_if(log.Infos, [](const std::string& line) {
      return line.starts_with("[Rooms] Dropped an event of actor");
    });
  };
  ASSERT_TRUE(Pump([&] { return told() > 0; }, Host));
  (void)PumpInRealTime([] { return false; }, std::chrono::milliseconds(500), Host);
  // The half second of frames above gives a second line time to appear. A check made right at the
  // first line would pass even if all 100 events were told.
  EXPECT_EQ(told(), 1);
  EXPECT_THAT(log.Errors, testing::IsEmpty());
}

TEST(RoomService, ARecordTheRoomRefusesSendsBothDevicesOnAgainstTheBot) {
  RoomServerOptions options;
  options.CacheEventsPerRoom = 60;  // past a battle's start, and soon reached by its play
  RoomServerThread server;
  server.Start(options);
  MemoryPreferences hostPreferences, guestPreferences;
  NetClient host(1, On(server.ListenAddress()), hostPreferences);
  NetClient guest(2, On(server.ListenAddress()), guestPreferences);
  ASSERT_TRUE(Pump([&] { return host.OnServer() && guest.OnServer(); }, host, guest));
  host.Connect().ConnectToBattle(BattleType::ClassicPvp);
  ASSERT_TRUE(Pump([&] { return !host.Adapter().CurrentRoomName().empty(); }, host, guest));
  guest.Connect().ConnectToBattle(BattleType::ClassicPvp);
  ASSERT_TRUE(Pump([&] { return host.InBattle() && guest.InBattle(); }, host, guest));
  // Fewer than 30 of the 60 may be used by now. This shows that the start of the battle didn't
  // reach the limit, so what follows comes from play.
  ASSERT_LT(server.Counts()->Relayed.load(), options.CacheEventsPerRoom / 2);

  LogCapture log;
  // Both must go offline: the device whose record was refused, and the one that merely loses its
  // opponent.
  const auto offline = [&] { return host.Match().Offline && guest.Match().Offline; };
  host.Client.Battle.TowerSpawner.SpawnTower(/*isEnemy=*/false);
  guest.Client.Battle.TowerSpawner.SpawnTower(/*isEnemy=*/false);
  ASSERT_TRUE(Pump(offline, host, guest));
  EXPECT_TRUE(host.Match().IsUnderWay());
  EXPECT_TRUE(guest.Match().IsUnderWay());
  // The device whose record was refused leaves the room; the room's word of it may reach the
  // other device first.
  EXPECT_TRUE(Pump(
      [&] {
        return host.Adapter().CurrentRoomName().empty() ||
               guest.Adapter().CurrentRoomName().empty();
      },
      host, guest));
  // Each device plays its battle out against the bot.
  EXPECT_TRUE(Pump(
      [&] {
        return host.Match().Is(BattleStatus::Finished) && guest.Match().Is(BattleStatus::Finished);
      },
      host, guest));
  // A device whose record was refused tells it once, as an error; both may have raised one before
  // either heard of the other.
  EXPECT_THAT(log.Errors, testing::Each(testing::HasSubstr("refused a record")));
  EXPECT_THAT(log.Errors.size(), testing::AllOf(testing::Ge(1u), testing::Le(2u)));
}

TEST(RoomService, TheFirstCopyHostsTheMachinesServiceAndTheNextTakesOverWhenItGoes) {
  MemoryPreferences firstPreferences, secondPreferences, thirdPreferences;
  // Port 0 lets the system pick a free port, so the test can't collide with a service that already
  // runs on the machine.
  auto first =
      std::make_unique<NetClient>(1, RoomServiceSettings{.LocalPort = 0}, firstPreferences);
  ASSERT_TRUE(Pump([&] { return first->OnServer(); }, *first));
  ASSERT_TRUE(first->Adapter().IsHostingServer());
  const std::string address = first->Adapter().Client().ServerAddress();
  // The port actually given is read back from the address, because the later clients have to ask
  // for the same one.
  const auto port = static_cast<std::uint16_t>(std::stoi(address.substr(address.find(':') + 1)));

  NetClient second(2, {.LocalPort = port}, secondPreferences);
  ASSERT_TRUE(Pump([&] { return second.OnServer(); }, *first, second));
  // The port is already taken by the first client's service, so this one connects to it as a
  // guest.
  EXPECT_FALSE(second.Adapter().IsHostingServer());

  // Ends the first client together with the service it hosts, which frees the port for the second.
  first.reset();
  ASSERT_TRUE(
      Pump([&] { return second.Adapter().IsHostingServer() && second.OnServer(); }, second));
  // The address must not change, or copies that start later with this port would not find the new
  // service.
  EXPECT_EQ(second.Adapter().Client().ServerAddress(), address);

  // Shows that the service taken over also accepts a newcomer, not just the client that hosts it.
  NetClient third(3, {.LocalPort = port}, thirdPreferences);
  ASSERT_TRUE(Pump([&] { return third.OnServer(); }, second, third));
  EXPECT_FALSE(third.Adapter().IsHostingServer());
}

}  // namespace
}  // namespace quarn
