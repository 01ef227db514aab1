#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "core/util/pinned.h"

namespace quarn {

/// A server's datagrams, read and sent many to a system call. ENet reads and sends each datagram
/// with a call of its own, and each call pays its way into the kernel and back: some 1.4 µs where
/// it was measured, beside 7 µs for a small datagram's own sending and delivery. A room server
/// reads and sends tens of datagrams a pass. While a batch is open on a thread, ENet's reads of
/// the batch's socket are served from one `recvmmsg` of many datagrams, and its sends are held
/// until `Send` gives them to one `sendmmsg`.
///
/// ENet has no hook for its socket calls, so this file defines the library's two,
/// `enet_socket_receive` and `enet_socket_send`: a program that links it has ENet call these, and
/// they hand every call but those for an open batch's socket, on that batch's thread, on to the
/// library's own. A datagram the kernel refuses is lost as it would be from ENet's own send, and
/// ENet sends its reliable commands again as it does for any datagram lost.
class DatagramBatch : Pinned {
 public:
  explicit DatagramBatch(ENetSocket socket);

  /// While one lives, the calling thread's reads and sends of the batch's socket go through the
  /// batch; at its end, what is held is sent.
  class Scope {
   public:
    explicit Scope(DatagramBatch& batch);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    DatagramBatch& _batch;
    DatagramBatch* _was;
  };

  /// Sends what is held, in as few calls as the kernel takes.
  void Send();
  /// True while datagrams read from the socket wait for ENet to take them.
  bool HoldsReads() const { return _nextRead < _read; }

  /// ENet's read: the next datagram into `into`, with its sender; 0 when none waits, -1 on an
  /// error of the socket. A datagram longer than `into` is dropped, as ENet drops it.
  int Receive(ENetAddress& from, const ENetBuffer& into);
  /// ENet's send: the datagram of `buffers` held for `Send`; returns its length.
  int Hold(const ENetAddress& to, const ENetBuffer* buffers, std::size_t count);

  /// Lets ENet's next reads take this many datagrams at most; then a read gives it none, as if
  /// the socket were empty, and what is left waits for the next allowance.
  void AllowReads(std::size_t count) { _readsLeft = count; }
  /// Called when a read gives ENet nothing, the socket being empty or the reads allowed spent:
  /// ENet has handled all it read, and walks its peers next, to send what that queued.
  std::function<void()> WhenReadsEnd;

  ENetSocket Socket() const { return _socket; }
  /// The batch open on the calling thread, or null.
  static DatagramBatch* Open();

 private:
  static constexpr std::size_t Slots = 64;
  // ENet's largest datagram, what it reads into.
  static constexpr std::size_t DatagramBytes = ENET_PROTOCOL_MAXIMUM_MTU;
  static constexpr std::size_t HeldBytes = 64 << 10;  // held sends, back to back

  ENetSocket _socket;

  std::array<mmsghdr, Slots> _reads{};
  std::array<iovec, Slots> _readVectors{};
  std::array<sockaddr_in, Slots> _readFrom{};
  std::array<std::array<std::uint8_t, DatagramBytes>, Slots> _readBytes{};
  std::size_t _read = 0;      // datagrams the last `recvmmsg` gave
  std::size_t _nextRead = 0;  // the next of them for ENet
  std::size_t _readsLeft = SIZE_MAX;

  std::array<mmsghdr, Slots> _sends{};
  std::array<iovec, Slots> _sendVectors{};
  std::array<sockaddr_in, Slots> _sendTo{};
  std::array<std::uint8_t, HeldBytes> _sendBytes{};
  std::size_t _held = 0;       // datagrams held
  std::size_t _heldBytes = 0;  // their bytes, from the front of `_sendBytes`
};

}  // namespace quarn
