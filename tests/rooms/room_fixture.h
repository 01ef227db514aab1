#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "rooms/client/room_client.h"
#include "rooms/server/room_server_thread.h"

namespace quarn {

/// An event as a test client saw it.
struct SeenEvent {
  int SenderActor = 0;
  std::string SenderUserId;
  std::string Payload;

  bool operator==(const SeenEvent&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const SeenEvent& e) {
    return out << e.SenderActor << "/" << e.SenderUserId << "/" << e.Payload;
  }
};

/// A refused request as a test client saw it.
struct SeenFailure {
  RoomOperation Operation{};
  RoomReturnCode Code{};
};

/// A room client that writes down everything it is told.
class TestRoomClient final : public IRoomClientListener {
 public:
  explicit TestRoomClient(std::string userId) : UserId(std::move(userId)) {}

  void OnStateChanged(RoomClientState, RoomClientState next) override { States.push_back(next); }
  void OnConnectedToMaster() override { ++Connections; }
  void OnDisconnected(RoomDisconnectCause cause, RoomServerRole role) override {
    Disconnects.emplace_back(cause, role);
  }
  void OnRoomCreated(const std::string& name) override { Created.push_back(name); }
  void OnJoinedRoom(const std::string& name) override { Joined.push_back(name); }
  void OnJoinFailed(RoomOperation operation, RoomReturnCode code, std::string_view) override {
    Failures.push_back({operation, code});
  }
  void OnLeftRoom() override { ++Lefts; }
  void OnPlayerEntered(const RoomPlayer& player) override { Entered.push_back(player); }
  void OnPlayerLeft(const RoomPlayer& player, bool isInactive) override {
    PlayersLeft.emplace_back(player.UserId, isInactive);
  }
  void OnEvent(const RoomEvent& event) override {
    Events.push_back({event.SenderActor, std::string(event.SenderUserId),
                      std::string(event.Payload.begin(), event.Payload.end())});
  }
  void OnEventRefused(RoomReturnCode code) override { Refusals.push_back(code); }

  void Send(std::string_view text, bool cached = true) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    EXPECT_TRUE(Client.RaiseEvent({bytes, text.size()}, {1, cached}));
  }

  std::string UserId;
  RoomClient Client{*this};
  std::vector<RoomClientState> States;
  int Connections = 0;
  std::vector<std::pair<RoomDisconnectCause, RoomServerRole>> Disconnects;
  std::vector<std::string> Created;
  std::vector<std::string> Joined;
  std::vector<SeenFailure> Failures;
  int Lefts = 0;
  std::vector<RoomPlayer> Entered;
  std::vector<std::pair<std::string, bool>> PlayersLeft;
  std::vector<SeenEvent> Events;
  std::vector<RoomReturnCode> Refusals;
};

/// A real server on a loopback port of its choosing, and clients serviced until something holds.
class RoomFixture : public testing::Test {
 protected:
  static constexpr auto Deadline = std::chrono::seconds(10);

  explicit RoomFixture(RoomServerOptions options = {}) { Server.Start(std::move(options)); }

  /// Services the clients (each a short poll apart) until `done` holds; false at the deadline.
  bool Until(const std::function<bool()>& done, std::vector<TestRoomClient*> clients = {}) {
    if (clients.empty()) clients = _all;
    const auto end = std::chrono::steady_clock::now() + Deadline;
    for (int round = 0; round < 100'000; ++round) {
      for (TestRoomClient* client : clients) client->Client.Service();
      if (done()) return true;
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
  }

  /// A client connected to the master, ready to enter a room; of `Server` unless another is named.
  TestRoomClient& Connected(std::string userId, std::string address = {}) {
    auto& client = *_clients.emplace_back(std::make_unique<TestRoomClient>(std::move(userId)));
    _all.push_back(&client);
    if (address.empty()) address = Server.ListenAddress();
    EXPECT_TRUE(client.Client.Connect(address, client.UserId));
    EXPECT_TRUE(Until([&] { return client.Connections > 0; }));
    return client;
  }

  bool Entered(TestRoomClient& client) {
    return Until([&] { return client.Client.State() == RoomClientState::Joined; });
  }

  bool Failed(TestRoomClient& client, RoomReturnCode code) {
    const std::size_t before = client.Failures.size();
    return Until([&] { return client.Failures.size() > before; }) &&
           client.Failures.back().Code == code;
  }

  /// A private room of two with `host` seated in it.
  void Host(TestRoomClient& host, const std::string& name, RoomOptions options = {}) {
    options.IsVisible = false;
    ASSERT_TRUE(host.Client.CreateRoom(name, options));
    ASSERT_TRUE(Entered(host));
  }

  /// A host and a guest, seated in the private room `name`.
  std::pair<TestRoomClient&, TestRoomClient&> TwoInRoom(const std::string& name,
                                                        RoomOptions options = {}) {
    TestRoomClient& host = Connected("host-user");
    TestRoomClient& guest = Connected("guest-user");
    options.IsVisible = false;
    EXPECT_TRUE(host.Client.CreateRoom(name, options));
    EXPECT_TRUE(Entered(host));
    EXPECT_TRUE(guest.Client.JoinRoom(name));
    EXPECT_TRUE(Entered(guest));
    return {host, guest};
  }

  RoomServerThread Server;

 private:
  std::vector<std::unique_ptr<TestRoomClient>> _clients;
  std::vector<TestRoomClient*> _all;
};

}  // namespace quarn
