#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include <enet/enet.h>
#include <gtest/gtest.h>

#include "rooms/protocol/messages.h"
#include "rooms/server/room_server.h"
#include "rooms/stranger.h"

namespace quarn {
namespace {

/// A server serviced on a thread of its own that the test can hold between two passes, so that
/// what several clients send lies waiting together for the next one.
class HeldServer {
 public:
  HeldServer() : _server(RoomServerOptions{}) {
    _thread = std::thread([this] {
      while (!_stopping) {
        // A mutex is not fair: a thread that takes it again at once can keep the test waiting
        // in `Hold` for seconds, while the players' connections go quiet.
        if (_holding) {
          std::this_thread::yield();
          continue;
        }
        const std::lock_guard held(_held);
        _server.Service(std::chrono::milliseconds(1));
      }
    });
  }
  ~HeldServer() {
    _stopping = true;
    _thread.join();
  }

  std::uint16_t Port() const { return _server.Port(); }
  void Hold() {
    _holding = true;
    _held.lock();
  }
  void Release() {
    _held.unlock();
    _holding = false;
  }

 private:
  RoomServer _server;
  std::mutex _held;
  std::atomic<bool> _holding{false};  // the test is taking the server between two passes
  std::atomic<bool> _stopping{false};
  std::thread _thread;
};

/// The sizes of the datagrams each client host has read, in order.
std::map<const ENetHost*, std::vector<std::size_t>>& DatagramSizes() {
  static std::map<const ENetHost*, std::vector<std::size_t>> sizes;
  return sizes;
}
int RecordDatagram(ENetHost* host, ENetEvent* /*event*/) {
  DatagramSizes()[host].push_back(host->receivedDataLength);
  return 0;
}

/// The next `count` events to reach a player: their codes and senders.
std::vector<std::pair<int, std::string>> Events(Stranger& player, std::size_t count) {
  std::vector<std::pair<int, std::string>> events;
  while (events.size() < count) {
    const std::optional<RoomServerMessage> message = player.Next();
    if (!message) break;
    if (const auto* event = std::get_if<EventMessage>(&*message))
      events.emplace_back(event->Code, event->SenderUserId);
  }
  return events;
}

TEST(RoomPasses, EchoASenderWithItsAcknowledgementAndDropAPeerMidPassSparingTheOthers) {
  HeldServer server;
  Stranger rude(server.Port(), "127.0.0.2"), host(server.Port(), "127.0.0.3"),
      guest(server.Port(), "127.0.0.4");
  ASSERT_TRUE(rude.Greet("rude") && host.Greet("host") && guest.Greet("guest"));
  ASSERT_EQ(host.Create("one pass").value_or(Stranger::Answer{}).Actor, 1);
  ASSERT_EQ(guest.Join("one pass").value_or(Stranger::Answer{}).Actor, 2);
  ASSERT_TRUE(host.Next());  // the guest's arrival
  // An exchange just before, so that the server has heard from both lately and pings neither.
  const std::vector<std::uint8_t> payload(100, 7);
  host.Send(RaiseEventMessage{9, true, payload});
  guest.Send(RaiseEventMessage{9, true, payload});
  for (Stranger* player : {&host, &guest}) enet_host_flush(player->Host());
  for (Stranger* player : {&host, &guest}) ASSERT_EQ(Events(*player, 2).size(), 2U);

  // One after another, so that the pass reads them in this order: a message the server drops its
  // sender for, then an event from each player of the room.
  server.Hold();
  rude.SendRaw({200, 1, 2});
  host.Send(RaiseEventMessage{1, true, payload});
  guest.Send(RaiseEventMessage{2, true, payload});
  host.Host()->intercept = &RecordDatagram;
  for (Stranger* client : {&rude, &host, &guest}) enet_host_flush(client->Host());
  server.Release();

  for (Stranger* player : {&host, &guest}) {
    EXPECT_EQ(Events(*player, 2),
              (std::vector<std::pair<int, std::string>>{{1, "host"}, {2, "guest"}}));
  }
  // The first datagram back to the host acknowledges its event and carries the echo of its 100
  // bytes too: an acknowledgement alone is a dozen bytes. (A ping may come first if the machine
  // was slow: ENet's header and a ping are 8.)
  constexpr std::size_t PingBytes = 8;
  const std::vector<std::size_t>& sizes = DatagramSizes()[host.Host()];
  const auto first = std::ranges::find_if(sizes, [](std::size_t size) { return size > PingBytes; });
  ASSERT_NE(first, sizes.end());
  EXPECT_GT(*first, payload.size());
  EXPECT_FALSE(rude.Next());
  EXPECT_EQ(rude.Cause, static_cast<std::uint32_t>(RoomDisconnectCause::DisconnectByServerLogic));
  host.Host()->intercept = nullptr;
}

TEST(RoomPasses, RelayAnEventThatCameLastInItsPassWithinThatPass) {
  // Serviced with a long wait, so that a reply left queued at the end of a pass would wait for
  // the next traffic, or the wait's end, rather than go at once.
  constexpr auto Wait = std::chrono::milliseconds(1000);
  RoomServer server(RoomServerOptions{});
  std::atomic<bool> stopping{false};
  std::thread thread([&] {
    while (!stopping) server.Service(Wait);
  });
  Stranger host(server.Port(), "127.0.0.3"), guest(server.Port(), "127.0.0.4");
  ASSERT_TRUE(host.Greet("host") && guest.Greet("guest"));
  ASSERT_EQ(host.Create("alone").value_or(Stranger::Answer{}).Actor, 1);
  ASSERT_EQ(guest.Join("alone").value_or(Stranger::Answer{}).Actor, 2);
  ASSERT_TRUE(host.Next());  // the guest's arrival

  // The only datagram of its pass, so the last: its event is handled after ENet's walk.
  const auto sent = std::chrono::steady_clock::now();
  host.Send(RaiseEventMessage{3, true, std::vector<std::uint8_t>(20, 1)});
  enet_host_flush(host.Host());
  for (Stranger* player : {&guest, &host}) {
    EXPECT_EQ(Events(*player, 1), (std::vector<std::pair<int, std::string>>{{3, "host"}}));
  }
  EXPECT_LT(std::chrono::steady_clock::now() - sent, Wait / 4);
  stopping = true;
  thread.join();
}

TEST(RoomPasses, AcknowledgeWhatARoundReadsThoughItWalksNoPeer) {
  // First serviced with a long wait, so that an acknowledgement left queued would wait for the
  // next traffic or the wait's end; then with short ones, so that most passes read nothing.
  std::atomic<int> waitMs{1000};
  RoomServer server(RoomServerOptions{});
  std::atomic<bool> stopping{false};
  std::thread thread([&] {
    while (!stopping) server.Service(std::chrono::milliseconds(waitMs.load()));
  });
  Stranger talker(server.Port(), "127.0.0.5");
  ASSERT_TRUE(talker.Greet("talker"));
  ENetPeer& peer = talker.Host()->peers[0];
  for (const int wait : {1000, 1}) {
    waitMs = wait;
    // Two pings a millisecond apart: the second is read by a round soon after one that walked
    // every peer, which walks none. A few times over, in case the machine was too slow for that.
    for (int trial = 0; trial < 5; ++trial) {
      // The client sends again only after half a second, so that a resend can't stand in for an
      // acknowledgement the server held back.
      peer.roundTripTime = 500;
      peer.roundTripTimeVariance = 0;
      for (int ping = 0; ping < 2; ++ping) {
        enet_peer_ping(&peer);
        enet_host_flush(talker.Host());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
      while (!enet_list_empty(&peer.sentReliableCommands) &&
             std::chrono::steady_clock::now() < end) {
        ENetEvent event;
        enet_host_service(talker.Host(), &event, 1);
      }
      EXPECT_TRUE(enet_list_empty(&peer.sentReliableCommands))
          << "serviced every " << wait << " ms, trial " << trial;
    }
  }
  stopping = true;
  thread.join();
}

}  // namespace
}  // namespace quarn
