#include "rooms/server/datagram_batch.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <enet/enet.h>
#include <gtest/gtest.h>

namespace quarn {
namespace {

/// A nonblocking datagram socket on a loopback port of its own.
struct Socket {
  Socket() {
    Handle = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    ENetAddress any{};
    enet_address_set_host(&any, "127.0.0.1");
    enet_socket_bind(Handle, &any);
    enet_socket_set_option(Handle, ENET_SOCKOPT_NONBLOCK, 1);
    enet_socket_get_address(Handle, &Address);
    Address.host = any.host;
  }
  ~Socket() { enet_socket_destroy(Handle); }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  /// Sends `text` to `to` (through whatever `enet_socket_send` does on this thread).
  int SendTo(const Socket& to, const std::string& text) const {
    ENetBuffer buffer{const_cast<char*>(text.data()), text.size()};
    return enet_socket_send(Handle, &to.Address, &buffer, 1);
  }
  /// The next datagram waiting, with its sender, or "" when none does.
  std::string Next(ENetAddress* from = nullptr, std::size_t room = ENET_PROTOCOL_MAXIMUM_MTU) {
    std::vector<char> bytes(room);
    ENetBuffer buffer{bytes.data(), bytes.size()};
    ENetAddress sender{};
    const int got = enet_socket_receive(Handle, &sender, &buffer, 1);
    if (from) *from = sender;
    return got > 0 ? std::string(bytes.data(), static_cast<std::size_t>(got)) : "";
  }

  ENetSocket Handle;
  ENetAddress Address{};
};

TEST(DatagramBatch, ReadsAndSendsManyToACallInTheirOrder) {
  Socket server, player, other;
  DatagramBatch batch(server.Handle);
  int emptied = 0;
  batch.WhenReadsEnd = [&] { ++emptied; };
  // More than one call of the kernel's reads and sends takes, and fewer than a socket's default
  // buffer holds.
  constexpr int Count = 100;
  for (int i = 0; i < Count; ++i) ASSERT_GT(player.SendTo(server, std::to_string(i)), 0);
  ASSERT_GT(other.SendTo(server, std::string(200, 'x')), 0);
  ASSERT_GT(other.SendTo(server, "after the long one"), 0);
  {
    const DatagramBatch::Scope batched(batch);
    // Reads allowed run out as an empty socket would, and the rest waits for the next allowance.
    constexpr int Allowed = 70;
    batch.AllowReads(Allowed);
    for (int i = 0; i < Count; ++i) {
      if (i == Allowed) {
        EXPECT_EQ(server.Next(), "");
        EXPECT_EQ(emptied, 1);
        EXPECT_TRUE(batch.HoldsReads());
        batch.AllowReads(SIZE_MAX);
      }
      ENetAddress from{};
      ASSERT_EQ(server.Next(&from), std::to_string(i));
      EXPECT_EQ(from.host, player.Address.host);
      EXPECT_EQ(from.port, player.Address.port);
    }
    EXPECT_EQ(emptied, 1);
    // Longer than what it is read into: dropped, and the next one comes.
    EXPECT_EQ(server.Next(nullptr, 100), "after the long one");
    EXPECT_EQ(server.Next(), "");
    EXPECT_EQ(emptied, 2);
    EXPECT_FALSE(batch.HoldsReads());

    // Sends are held, pieces joined, until the batch sends them, or until it is full.
    const std::string head = "head:", tail = "tail";
    const ENetBuffer pieces[] = {{const_cast<char*>(head.data()), head.size()},
                                 {const_cast<char*>(tail.data()), tail.size()}};
    EXPECT_EQ(enet_socket_send(server.Handle, &player.Address, pieces, 2), 9);
    for (int i = 0; i < Count; ++i) ASSERT_GT(server.SendTo(player, std::to_string(i)), 0);
    // Another socket's, on this thread too, go at once.
    ASSERT_GT(other.SendTo(player, "at once"), 0);
  }  // the scope's end sends what is held
  std::vector<std::string> got;
  for (std::string next = player.Next(); !next.empty(); next = player.Next()) got.push_back(next);
  const auto atOnce = std::ranges::find(got, "at once");
  ASSERT_NE(atOnce, got.end());
  EXPECT_NE(atOnce, got.end() - 1);
  got.erase(atOnce);
  std::vector<std::string> held = {"head:tail"};
  for (int i = 0; i < Count; ++i) held.push_back(std::to_string(i));
  EXPECT_EQ(got, held);
}

}  // namespace
}  // namespace quarn
