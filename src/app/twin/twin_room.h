#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "net/adapters/photon_adapter.h"

namespace quarn {

/// How one device's link to the room behaves. Whatever it does, it delivers in order: the channel
/// is reliable, so a datagram lost on the way is sent again, and what follows it waits.
struct LinkOptions {
  int DelayMs = 0;   // one way, each hop
  int JitterMs = 0;  // added at random to the delay, but never so that a message overtakes another
  double Loss = 0;   // the share of datagrams lost, each way
  int ResendMs = 0;  // the first retransmission timeout; 0: the round trip and four jitters, 50 ms
                     // at least. Each further try waits twice as long, up to `LongestResendMs`.

  static constexpr int LongestResendMs = 1000;
  int FirstResendMs() const;
};

/// A room service in this process, for whole clients of one test: rooms of two, found at random
/// or by name, whose events reach everyone in order, the sender too, and are kept and replayed to
/// whoever joins or rejoins. A dropped player keeps their seat for `TtlS`. Time passes only when
/// the test says so.
class TwinRoomService {
 public:
  static constexpr int TtlS = 10;
  static constexpr int RoomDestroyed = 32758;
  static constexpr int RoomFull = 32765;
  static constexpr int RoomClosed = 32764;

  class Link;

  explicit TwinRoomService(std::uint64_t seed = 1) : _random(seed) {}
  ~TwinRoomService();

  /// A device's way in, whose player is named once the device knows itself. The link lives as long
  /// as the service.
  Link& Connect(LinkOptions options = {});

  /// Lets room time pass; what falls due is delivered in the devices' own `Update`.
  void Advance(int ms);
  std::int64_t Now() const { return _now; }

  /// Every room is lost, and nobody reaches the service until it comes back.
  void Kill();
  void Revive() { _isDead = false; }

  /// Nothing is in flight, either way, on any link.
  bool IsQuiet() const;

  /// Names of the rooms that still exist.
  std::vector<std::string> RoomNames() const;

 private:
  struct Event {
    Guid SenderId;
    bool IsFromHost = false;
    std::vector<std::uint8_t> Message;
  };
  struct Seat {
    Link* Device = nullptr;
    bool IsHost = false;
    bool IsActive = true;
    std::int64_t InactiveSince = 0;
  };
  struct Room {
    bool IsVisible = false;
    bool IsOpen = true;
    MatchmakingCriteria Criteria;
    std::vector<Seat> Seats;
    std::vector<Event> Cache;
  };

  friend class Link;

  Room* Find(const std::string& name);
  Seat* FindSeat(Room& room, const Link& device);
  void Enter(const std::string& name, Link& device, bool isHost);
  void Rejoin(const std::string& name, Link& device);
  void Leave(Link& device, bool forGood);
  void Raise(Link& device, std::vector<std::uint8_t> message);
  void ExpireSeats();
  int ActiveCount(const Room& room) const;

  std::int64_t _now = 0;
  bool _isDead = false;
  std::mt19937 _random;
  std::map<std::string, Room> _rooms;
  std::vector<std::unique_ptr<Link>> _links;
};

/// One device's adapter on the service.
class TwinRoomService::Link final : public IPhotonAdapter {
 public:
  Link(TwinRoomService& service, LinkOptions options) : Options(options), _service(service) {}

  void StartClient() override;
  void ReconnectToMaster() override;
  void Update() override;
  void JoinRandomRoom(const MatchmakingCriteria& criteria) override;
  void CreateAndJoinRoom(const std::string& roomName, const MatchmakingCriteria& criteria) override;
  void CreateRoom(const std::string& roomName) override;
  void JoinRoom(const std::string& roomName) override;
  void RejoinRoom(const std::string& roomName) override;
  void ReconnectAndRejoin() override;
  void LeaveRoom() override;
  void CloseRoom() override;
  void SendEvent(std::span<const std::uint8_t> message) override;
  int PlayerTtl() const override { return TtlS; }

  /// The device loses its network: what is in flight is lost, and its seat turns inactive.
  void Drop();
  /// From `startMs` of room time, nothing crosses the link for `lengthMs`: what either side sends
  /// meanwhile, or had on its way, gets through on a retry once it is back. A cut that outlasts
  /// `DisconnectTimeoutMs` is a drop from that moment on, and the network comes back at its end.
  void Cut(std::int64_t startMs, int lengthMs);
  bool IsCut() const;
  /// The network is back; the device still has to get back in itself.
  void Restore() { _isDown = false; }

  /// Sends a message as this device would, bypassing its game, as a hostile peer might.
  void Inject(std::span<const std::uint8_t> message) { SendEvent(message); }

  bool IsInRoom() const { return !_room.empty(); }
  /// How many of its room's events, from the first, have reached the device.
  std::size_t Heard() const { return _heard; }
  const std::string& RoomName() const { return _room; }
  bool IsQuiet() const { return _up.empty() && _down.empty(); }

  /// Records and their bytes, as sent by the device and as delivered to it, since the link opened.
  struct Traffic {
    std::int64_t UpRecords = 0, UpBytes = 0, DownRecords = 0, DownBytes = 0;
  };

  /// Silence after which either end gives the other up.
  static constexpr int DisconnectTimeoutMs = 5000;

  Guid PlayerId;  // what the room stamps on its events
  int MasterReconnects = 0;
  int Rejoins = 0;  // times the device got back into its room
  Traffic Counted;
  LinkOptions Options;

 private:
  friend class TwinRoomService;

  struct Delivery {
    std::int64_t Due = 0;
    std::function<void()> Run;
  };

  /// Towards the room, after this link's delay.
  void Up(std::function<void()> run) { Queue(_up, std::move(run)); }
  /// Towards the device, after this link's delay; run in its `Update`.
  void Down(std::function<void()> run) { Queue(_down, std::move(run)); }
  void Queue(std::deque<Delivery>& queue, std::function<void()> run);
  /// When a datagram sent now arrives, after the tries that loss and the cut cost it.
  std::int64_t Arrival();
  bool IsInCut(std::int64_t ms) const { return ms >= _cutStart && ms < _cutEnd; }
  void DeliverUp();
  void FollowCut();
  void Hear(const std::string& room, std::size_t index);
  void Report(std::initializer_list<NetworkState> states);
  IRoomMatchmakingCallbacks& Callbacks() { return *_matchmaking; }

  TwinRoomService& _service;
  std::deque<Delivery> _up, _down;
  std::string _room;  // the one it sits in, or last sat in while dropped
  bool _isDown = false;
  std::int64_t _cutStart = -1, _cutEnd = -1;
  bool _isCutDropped = false;  // the cut became a drop, which its end lifts
  std::string _heardRoom;
  std::size_t _heard = 0;
};

}  // namespace quarn
