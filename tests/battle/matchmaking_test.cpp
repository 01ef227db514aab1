/*
 * Plays the server's part against a PhotonRoomSystem and checks how a room search retries, fails,
 * succeeds or is cancelled. Rooms wires the system to a RecordingAdapter, which contacts no server
 * and keeps just room names and a count of leaves. A test starts a search, then calls
 * OnJoinRandomFailed, OnRoomCreateFailed or OnJoinedRoom by hand where a network reply would come.
 * What happened is read back from the adapter's lists, the join and failure counters, the saved
 * room name and the connection status.
 */
#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "support/test_client.h"

namespace quarn {
namespace {

/// Remembers which rooms it was asked to make.
struct RecordingAdapter final : IPhotonAdapter {
  std::vector<std::string> RandomRooms, PrivateRooms;
  int Leaves = 0;

  void CreateAndJoinRoom(const std::string& name, const MatchmakingCriteria&) override {
    RandomRooms.push_back(name);
  }
  void CreateRoom(const std::string& name) override { PrivateRooms.push_back(name); }
  void LeaveRoom() override { ++Leaves; }
  void StartClient() override {}
  void ReconnectToMaster() override {}
  void Update() override {}
  void JoinRandomRoom(const MatchmakingCriteria&) override {}
  void JoinRoom(const std::string&) override {}
  void RejoinRoom(const std::string&) override {}
  void ReconnectAndRejoin() override {}
  void CloseRoom() override {}
  void SendEvent(std::span<const std::uint8_t>) override {}
  int PlayerTtl() const override { return 10; }
};

/// A room system of its own on a test client's data, in front of a recording adapter.
struct Rooms {
  // Declaration order matters here: Reconnect, Preferences and System are built from the members
  // above them, so those must come first and outlive them.
  TestClient Client{{.Start = false}};
  RecordingAdapter Adapter;
  RoomConnectionInfoSystem Connection;
  RoomReconnectSystem Reconnect{&Adapter, Client.Clock};
  RoomPreferencesRepository Preferences{Client.Preferences};
  PhotonRoomSystem System{{&Adapter, Connection, Reconnect, Preferences},
                          Client.Data.Match,
                          Client.Data.Profile,
                          Client.Data.Settings,
                          Client.Core.Random,
                          Client.Core.Guids,
                          Client.Commands.Analytics};
  int Joins = 0, Failures = 0;

  // The callback captures this, so the Rooms object must stay in place for as long as the system
  // may call it.
  PhotonRoomSystem::OnJoined CountJoin() {
    return [this](bool) { ++Joins; };
  }
  PhotonRoomSystem::OnFailed CountFailure() {
    return [this] { ++Failures; };
  }
};

TEST(Matchmaking, AFailedRandomRoomIsMadeAgainAsOneAFewTimesThenTheSearchFails) {
  Rooms rooms;
  rooms.System.JoinRoom(BattleType::ClassicPvp, rooms.CountJoin(), rooms.CountFailure());
  rooms.System.OnJoinRandomFailed();
  LogCapture log;
  // The failed random join has already asked for the first room, so the loop uses up the remaining
  // attempts. With a limit of 3 it would run twice, making three requests in all, and the failure
  // after the loop ends the search.
  for (int attempt = 1; attempt < PhotonRoomSystem::MaxCreateAttempts; ++attempt) {
    rooms.System.OnRoomCreateFailed();
  }
  EXPECT_EQ(rooms.Failures, 0);
  rooms.System.OnRoomCreateFailed();

  EXPECT_EQ(rooms.Adapter.RandomRooms.size(), std::size_t{PhotonRoomSystem::MaxCreateAttempts});
  EXPECT_TRUE(rooms.Adapter.PrivateRooms.empty());
  EXPECT_EQ(rooms.Failures, 1);
  EXPECT_THAT(log.Errors, testing::ElementsAre(testing::HasSubstr("Unable to create a room")));
  // A room that turns up after the failure was reported must not also count as a join.
  rooms.System.OnJoinedRoom(true, "late");
  EXPECT_EQ(rooms.Joins, 0);
}

TEST(Matchmaking, APrivateRoomIsRetriedUnderANewCode) {
  Rooms rooms;
  rooms.System.CreateRoom(BattleType::ClassicCoop, rooms.CountJoin(), rooms.CountFailure());
  rooms.System.OnRoomCreateFailed();
  ASSERT_EQ(rooms.Adapter.PrivateRooms.size(), 2u);
  for (const std::string& name : rooms.Adapter.PrivateRooms) {
    EXPECT_THAT(name, testing::MatchesRegex("[0-9]{4}_ClassicCoop_[0-9]+"));
  }
  rooms.System.OnJoinedRoom(true, rooms.Adapter.PrivateRooms.back());
  EXPECT_EQ(rooms.Joins, 1);
  EXPECT_EQ(rooms.Preferences.GetRoomName(), rooms.Adapter.PrivateRooms.back());
}

TEST(Matchmaking, ACancelledSearchDropsItsCallbacksAndLeavesTheLateRoom) {
  Rooms rooms;
  rooms.System.JoinRoom(BattleType::ClassicPvp, rooms.CountJoin(), rooms.CountFailure());
  rooms.System.CancelSearch();
  // Read after the cancel, so a leave asked for by the cancel itself is not mistaken for the late
  // room's.
  const int leaves = rooms.Adapter.Leaves;
  rooms.System.OnJoinedRoom(true, "late");
  EXPECT_EQ(rooms.Joins, 0);
  EXPECT_EQ(rooms.Adapter.Leaves, leaves + 1);
  EXPECT_EQ(rooms.Connection.ConnectionStatus, RoomConnectionStatus::Canceling);

  // The cancel must not stick: a new search joins normally, and just its own callback is counted.
  rooms.System.JoinRoom(BattleType::ClassicPvp, rooms.CountJoin(), rooms.CountFailure());
  rooms.System.OnJoinedRoom(true, "next");
  EXPECT_EQ(rooms.Joins, 1);
  EXPECT_EQ(rooms.Connection.ConnectionStatus, RoomConnectionStatus::Joined);
}

}  // namespace
}  // namespace quarn
