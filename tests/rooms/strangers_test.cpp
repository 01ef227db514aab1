#include <chrono>
#include <memory>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "rooms/server/room_server.h"
#include "rooms/stranger.h"
#include "support/rooms_program.h"

namespace quarn {
namespace {

/// The real program with its shipped limits, and strangers from addresses of their own.
class Strangers : public testing::Test {
 protected:
  void SetUp() override {
    const std::string address = Program.ListenAddress();
    ASSERT_FALSE(address.empty());
    Port = static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1)));
  }

  /// A new connection from `from`, welcomed as `userId`.
  std::unique_ptr<Stranger> Greeted(const char* from, const std::string& userId) {
    auto stranger = std::make_unique<Stranger>(Port, from);
    EXPECT_TRUE(stranger->Greet(userId)) << userId << " from " << from;
    return stranger;
  }

  static RoomOptions Private() {
    RoomOptions options;
    options.IsVisible = false;
    return options;
  }

  RoomsProgram Program;
  std::uint16_t Port = 0;
  const RoomServerOptions Shipped;
};

RoomReturnCode CodeOf(const std::optional<Stranger::Answer>& answer) {
  return answer ? answer->Code : RoomReturnCode::InvalidOperation;
}

TEST_F(Strangers, ACodeSweepFromOneAddressRunsOutOfTriesLongBeforeItFindsTheWaitingRoom) {
  const std::unique_ptr<Stranger> host = Greeted("127.0.0.1", "host");
  ASSERT_EQ(CodeOf(host->Create("4242_ClassicPvp_3", Private())), RoomReturnCode::Ok);

  // Connection after connection from one address tries codes in order, as fast as it is answered.
  std::vector<std::unique_ptr<Stranger>> sweepers;
  int misses = 0;
  RoomReturnCode last = RoomReturnCode::Ok;
  for (int code = 0; code < 40 && last != RoomReturnCode::TooManyMisses; ++code) {
    if (code % 4 == 0) sweepers.push_back(Greeted("127.0.0.2", fmt::format("sweeper-{}", code)));
    last = CodeOf(sweepers.back()->Join(fmt::format("{:04}_ClassicPvp_3", code)));
    if (last == RoomReturnCode::GameDoesNotExist) ++misses;
  }
  EXPECT_EQ(last, RoomReturnCode::TooManyMisses);
  EXPECT_EQ(misses, static_cast<int>(Shipped.MissesPerAddress.Burst));
  // What is left of the sweep comes one code each `Every`: all of it outlasts a waiting room.
  const double rest = 10'000 - Shipped.MissesPerAddress.Burst;
  EXPECT_GT(rest * std::chrono::duration<double>(Shipped.MissesPerAddress.Every).count(),
            10 * std::chrono::duration<double>(Shipped.OpenRoomLifetime).count());

  // Nothing by name tells the room apart now, from any connection of that address.
  const std::unique_ptr<Stranger> fresh = Greeted("127.0.0.2", "sweeper-fresh");
  EXPECT_EQ(CodeOf(fresh->Join("4242_ClassicPvp_3")), RoomReturnCode::TooManyMisses);
  EXPECT_EQ(CodeOf(fresh->Create("4242_ClassicPvp_3", Private())), RoomReturnCode::TooManyMisses);
  fresh->Send(RejoinMessage{"4242_ClassicPvp_3", {}});
  EXPECT_EQ(CodeOf(fresh->Await()), RoomReturnCode::TooManyMisses);

  // The friend, from elsewhere, still takes the seat.
  const std::unique_ptr<Stranger> friendly = Greeted("127.0.0.3", "friend");
  const std::optional<Stranger::Answer> seat = friendly->Join("4242_ClassicPvp_3");
  ASSERT_TRUE(seat);
  EXPECT_EQ(seat->Code, RoomReturnCode::Ok);
  EXPECT_EQ(seat->Actor, 2);
}

TEST_F(Strangers, OneConnectionMissesFewerThanItsAddressMay) {
  const std::unique_ptr<Stranger> sweeper = Greeted("127.0.0.2", "sweeper");
  int misses = 0;
  while (misses < 20 &&
         CodeOf(sweeper->Join(fmt::format("{:04}", misses))) == RoomReturnCode::GameDoesNotExist)
    ++misses;
  EXPECT_EQ(misses, static_cast<int>(Shipped.MissesPerConnection.Burst));
  // Its address has misses left for another connection.
  const std::unique_ptr<Stranger> other = Greeted("127.0.0.2", "other");
  EXPECT_EQ(CodeOf(other->Join("9999")), RoomReturnCode::GameDoesNotExist);
}

TEST_F(Strangers, AHoarderHoldsOneRoomAConnectionAndNoMoreSeatsThanItsAddressMay) {
  // One connection, one room: a second create is out of turn and ends the connection.
  {
    const std::unique_ptr<Stranger> greedy = Greeted("127.0.0.2", "greedy");
    ASSERT_EQ(CodeOf(greedy->Create("first", Private())), RoomReturnCode::Ok);
    greedy->Send(CreateRoomMessage{"second", Private()});
    EXPECT_FALSE(greedy->Next());
    EXPECT_EQ(greedy->Cause,
              static_cast<std::uint32_t>(RoomDisconnectCause::OperationNotAllowedInCurrentState));
  }
  // Rooms made and walked away from keep their seats for the time-to-live, and count.
  RoomOptions kept = Private();
  kept.PlayerTtlMs = RoomLimits::PlayerTtlMs;
  std::size_t made = 1;  // "first", whose seat waits too
  RoomReturnCode last = RoomReturnCode::Ok;
  for (int i = 0; i < 100 && last == RoomReturnCode::Ok; ++i) {
    const std::unique_ptr<Stranger> hoarder = Greeted("127.0.0.2", fmt::format("hoarder-{}", i));
    last = CodeOf(hoarder->Create(fmt::format("hoard-{}", i), kept));
    if (last == RoomReturnCode::Ok) ++made;
    hoarder->Vanish();
  }
  EXPECT_EQ(last, RoomReturnCode::AddressFull);
  EXPECT_EQ(made, Shipped.SeatsPerAddress);

  const std::unique_ptr<Stranger> newcomer = Greeted("127.0.0.3", "newcomer");
  EXPECT_EQ(CodeOf(newcomer->Create("newcomer's", Private())), RoomReturnCode::Ok);
}

TEST_F(Strangers, AConnectionFloodFromOneAddressIsTurnedAwayAndOthersStillGetIn) {
  std::vector<std::unique_ptr<Stranger>> flood;
  std::size_t welcomed = 0, refused = 0;
  for (std::size_t i = 0; i < Shipped.ConnectionsPerAddress + 8; ++i) {
    auto& stranger = *flood.emplace_back(std::make_unique<Stranger>(Port, "127.0.0.2"));
    if (stranger.Greet(fmt::format("flood-{}", i))) {
      ++welcomed;
    } else if (stranger.Cause == static_cast<std::uint32_t>(RoomDisconnectCause::MaxCcuReached)) {
      ++refused;
    }
  }
  EXPECT_EQ(welcomed, Shipped.ConnectionsPerAddress);
  EXPECT_EQ(refused, 8u);

  const std::unique_ptr<Stranger> other = Greeted("127.0.0.3", "other");
  EXPECT_EQ(CodeOf(other->Create("room", Private())), RoomReturnCode::Ok);
  // One of the flood goes, and its place is free again.
  flood.front()->Vanish();
  Stranger again(Port, "127.0.0.2");
  EXPECT_TRUE(again.Greet("again"));
}

TEST_F(Strangers, ABurstOfNewcomersAllGetInAndTheLatestStayOnceTheFirstHaveGone) {
  // More at once than the server's walk over peer slots first covers, from several addresses.
  constexpr std::size_t Addresses = 5;
  std::vector<std::unique_ptr<Stranger>> crowd;
  for (std::size_t i = 0; i < Addresses * Shipped.ConnectionsPerAddress; ++i) {
    const std::string from = fmt::format("127.0.1.{}", 10 + i % Addresses);
    crowd.push_back(std::make_unique<Stranger>(Port, from.c_str()));
  }
  for (auto& stranger : crowd) stranger->Pass();  // every connect leaves at once
  for (std::size_t i = 0; i < crowd.size(); ++i)
    ASSERT_TRUE(crowd[i]->Greet(fmt::format("crowd-{}", i))) << i;

  // The first comers hold the lowest slots: once they go, the latest still talk to the server.
  const std::size_t gone = crowd.size() * 2 / 3;
  for (std::size_t i = 0; i < gone; ++i) crowd[i]->Vanish();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // a few sweeps
  for (std::size_t i = gone; i < crowd.size(); ++i)
    EXPECT_EQ(CodeOf(crowd[i]->Create(fmt::format("room-{}", i), Private())), RoomReturnCode::Ok)
        << i;
  const std::unique_ptr<Stranger> late = Greeted("127.0.1.9", "late");
  EXPECT_EQ(CodeOf(late->Create("late's", Private())), RoomReturnCode::Ok);
}

TEST_F(Strangers, ActorNumbersNeverPassWhatOneByteHolds) {
  RoomOptions open;
  open.MaxPlayers = 4;
  open.Lobby = "churn";
  open.PlayerTtlMs = RoomLimits::PlayerTtlMs;  // the host is not serviced meanwhile
  const std::unique_ptr<Stranger> host = Greeted("127.0.0.1", "host");
  ASSERT_EQ(CodeOf(host->Create("churned", open)), RoomReturnCode::Ok);

  // Join at random and leave, over and over, until the room seats nobody new.
  const std::unique_ptr<Stranger> churner = Greeted("127.0.0.2", "churner");
  int highest = 0;
  for (int i = 0; i < 300; ++i) {
    const std::optional<Stranger::Answer> answer = churner->JoinRandom("churn");
    ASSERT_TRUE(answer);
    if (answer->Code != RoomReturnCode::Ok) {
      EXPECT_EQ(answer->Code, RoomReturnCode::NoMatchFound);
      break;
    }
    highest = std::max(highest, answer->Actor);
    ASSERT_TRUE(churner->Leave());
  }
  EXPECT_EQ(highest, 255);
  EXPECT_EQ(CodeOf(churner->Join("churned")), RoomReturnCode::GameClosed);
  EXPECT_TRUE(churner->IsConnected());
  EXPECT_TRUE(host->IsConnected());
}

}  // namespace
}  // namespace quarn
