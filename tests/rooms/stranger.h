#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <enet/enet.h>

#include "rooms/protocol/messages.h"

namespace quarn {

/// A client of the room protocol written by hand, from a loopback address of its own choosing
/// (127.0.0.2, 127.0.0.3 …: every one of them reaches the server as another source).
class Stranger {
 public:
  using Clock = std::chrono::steady_clock;

  Stranger(std::uint16_t port, const char* from) {
    ENetAddress source{};
    enet_address_set_host(&source, from);
    _host = enet_host_create(&source, 1, RoomLimits::Channels, 0, 0);
    ENetAddress server{};
    enet_address_set_host(&server, "127.0.0.1");
    server.port = port;
    if (_host) _peer = enet_host_connect(_host, &server, RoomLimits::Channels, 0);
  }
  ~Stranger() {
    if (_peer) enet_peer_reset(_peer);
    if (_host) enet_host_destroy(_host);
  }
  Stranger(const Stranger&) = delete;
  Stranger& operator=(const Stranger&) = delete;

  /// Connects and says hello; true once welcomed.
  bool Greet(const std::string& userId) {
    ENetEvent event;
    const auto end = Clock::now() + std::chrono::seconds(5);
    bool connected = _isConnected;
    while (_peer && !connected && Clock::now() < end) {
      if (enet_host_service(_host, &event, 2) <= 0) continue;
      connected = event.type == ENET_EVENT_TYPE_CONNECT;
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        _peer = nullptr;
        Cause = event.data;
      }
    }
    if (!connected) return false;
    Send(HelloMessage{RoomLimits::ProtocolVersion, userId});
    const std::optional<RoomServerMessage> answer = Next();
    return answer && std::holds_alternative<WelcomeMessage>(*answer);
  }

  void Send(const RoomClientMessage& message) {
    const std::vector<std::uint8_t> bytes = Encode(message);
    if (_peer)
      enet_peer_send(_peer, 0,
                     enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
  }

  /// Bytes that need not be a message at all.
  void SendRaw(const std::vector<std::uint8_t>& bytes) {
    if (_peer)
      enet_peer_send(_peer, 0,
                     enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
  }
  ENetHost* Host() { return _host; }

  /// Sends what is queued and takes in what came, which it drops: for a stranger that only talks.
  void Pass() {
    ENetEvent event;
    while (_peer && enet_host_service(_host, &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) _isConnected = true;
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        _peer = nullptr;
        Cause = event.data;
      }
    }
  }

  /// The next message from the server; none by the deadline or once the connection is closed.
  std::optional<RoomServerMessage> Next(
      std::chrono::milliseconds deadline = std::chrono::seconds(5)) {
    const auto end = Clock::now() + deadline;
    ENetEvent event;
    while (_peer && Clock::now() < end) {
      if (enet_host_service(_host, &event, 2) <= 0) continue;
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        _peer = nullptr;
        Cause = event.data;
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        _last.assign(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
        RoomDecoded decoded = DecodeServerMessage(_last);
        if (decoded.Value) return decoded.Value;
      }
    }
    return std::nullopt;
  }

  /// What a create, join, random join or rejoin came to: the seat's actor, or the refusal.
  struct Answer {
    int Actor = 0;
    RoomSecret Secret{};
    RoomReturnCode Code = RoomReturnCode::Ok;
  };
  std::optional<Answer> Await() {
    while (const std::optional<RoomServerMessage> message = Next()) {
      if (const auto* joined = std::get_if<JoinedMessage>(&*message))
        return Answer{joined->ActorNumber, joined->Secret};
      if (const auto* failed = std::get_if<JoinFailedMessage>(&*message))
        return Answer{.Code = failed->Code};
    }
    return std::nullopt;
  }

  std::optional<Answer> Create(const std::string& name, RoomOptions options = {}) {
    Send(CreateRoomMessage{name, std::move(options)});
    return Await();
  }
  std::optional<Answer> Join(const std::string& name) {
    Send(JoinRoomMessage{name});
    return Await();
  }
  std::optional<Answer> JoinRandom(const std::string& lobby) {
    Send(JoinRandomMessage{lobby, ""});
    return Await();
  }
  /// Leaves the room and waits for the answer.
  bool Leave() {
    Send(LeaveMessage{});
    while (const std::optional<RoomServerMessage> message = Next())
      if (std::holds_alternative<LeftMessage>(*message)) return true;
    return false;
  }

  /// Goes away without leaving, as a lost connection does; the server hears of it at once.
  void Vanish() {
    if (!_peer) return;
    enet_peer_disconnect(_peer, 0);
    ENetEvent event;
    const auto end = Clock::now() + std::chrono::seconds(2);
    while (Clock::now() < end && enet_host_service(_host, &event, 2) >= 0) {
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) break;
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    }
    _peer = nullptr;
  }

  bool IsConnected() const { return _peer != nullptr; }
  std::optional<std::uint32_t> Cause;  // the server's, once it closed the connection

 private:
  ENetHost* _host = nullptr;
  ENetPeer* _peer = nullptr;
  bool _isConnected = false;  // a pass may have taken the connection's event before a greeting
  std::vector<std::uint8_t> _last;  // the received bytes that decoded views point into
};

}  // namespace quarn
