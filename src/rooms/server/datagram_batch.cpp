/*
 * Puts batches of datagrams between ENet and the kernel. The two `extern "C"` functions at the end
 * look up the batch that a `Scope` opened on the calling thread, and pass the call to the
 * library's own function when there is none or the socket is another. Reads are handed out one at
 * a time from the slots that the last `recvmmsg` filled; sends are copied into one buffer until
 * `Send` empties it.
 */
#include "rooms/server/datagram_batch.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>

namespace quarn {
namespace {

thread_local DatagramBatch* openBatch = nullptr;

/// The library's own definition of one of the functions defined below, which the program's
/// definition hides from everything but a look past it.
template <class Function>
Function* Library(const char* name, Function* ours) {
  auto* const next = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
  // Linked into the program whole, ENet would have no definition past this one.
  if (!next || next == ours) std::abort();
  return next;
}

}  // namespace

// The headers point into this object's own arrays, so it must stay at one address. `_sendVectors`
// is left for `Hold` to fill.
DatagramBatch::DatagramBatch(ENetSocket socket) : _socket(socket) {
  for (std::size_t i = 0; i < Slots; ++i) {
    _readVectors[i] = {_readBytes[i].data(), _readBytes[i].size()};
    _reads[i].msg_hdr.msg_name = &_readFrom[i];
    _reads[i].msg_hdr.msg_iov = &_readVectors[i];
    _reads[i].msg_hdr.msg_iovlen = 1;
    _sends[i].msg_hdr.msg_name = &_sendTo[i];
    _sends[i].msg_hdr.msg_namelen = sizeof _sendTo[i];
    _sends[i].msg_hdr.msg_iov = &_sendVectors[i];
    _sends[i].msg_hdr.msg_iovlen = 1;
    _sendTo[i].sin_family = AF_INET;
  }
}

// Remembers the batch open before, so that scopes nest: the inner one's end opens the outer one
// again.
DatagramBatch::Scope::Scope(DatagramBatch& batch) : _batch(batch), _was(openBatch) {
  openBatch = &batch;
}

DatagramBatch::Scope::~Scope() {
  _batch.Send();
  openBatch = _was;
}

DatagramBatch* DatagramBatch::Open() {
  return openBatch;
}

int DatagramBatch::Receive(ENetAddress& from, const ENetBuffer& into) {
  while (true) {
    // Checked before the slots, so datagrams already read outlast a spent allowance: with 10
    // allowed and 64 read, the eleventh call returns 0 and 54 wait.
    if (_readsLeft == 0) {
      if (WhenReadsEnd) WhenReadsEnd();
      return 0;
    }
    if (_nextRead == _read) {
      // The kernel overwrites each name length with the sender's, so it is set anew before every
      // call.
      for (mmsghdr& read : _reads) read.msg_hdr.msg_namelen = sizeof(sockaddr_in);
      _read = _nextRead = 0;
      const int got = recvmmsg(_socket, _reads.data(), Slots, MSG_DONTWAIT, nullptr);
      if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return -1;
      if (got <= 0) {
        if (WhenReadsEnd) WhenReadsEnd();
        return 0;
      }
      _read = static_cast<std::size_t>(got);
    }
    const std::size_t i = _nextRead++;
    const msghdr& header = _reads[i].msg_hdr;
    const std::size_t length = _reads[i].msg_len;
    // A datagram skipped here leaves the allowance as it was, and the loop goes on to the next
    // slot.
    if ((header.msg_flags & MSG_TRUNC) || length > into.dataLength ||
        header.msg_namelen < sizeof(sockaddr_in) || _readFrom[i].sin_family != AF_INET)
      continue;
    from.host = _readFrom[i].sin_addr.s_addr;
    from.port = ntohs(_readFrom[i].sin_port);
    std::memcpy(into.data, _readBytes[i].data(), length);
    --_readsLeft;
    return static_cast<int>(length);
  }
}

int DatagramBatch::Hold(const ENetAddress& to, const ENetBuffer* buffers, std::size_t count) {
  std::size_t length = 0;
  for (std::size_t b = 0; b < count; ++b) length += buffers[b].dataLength;
  if (length > DatagramBytes) return -1;
  // With 65,000 bytes held, 1,000 more would pass 65,536, so the held ones go first. `Send` resets
  // `_heldBytes`, so the place to copy to is worked out after it.
  if (_held == Slots || _heldBytes + length > HeldBytes) Send();
  std::uint8_t* const bytes = _sendBytes.data() + _heldBytes;
  std::size_t at = 0;
  for (std::size_t b = 0; b < count; ++b) {
    std::memcpy(bytes + at, buffers[b].data, buffers[b].dataLength);
    at += buffers[b].dataLength;
  }
  _sendTo[_held].sin_port = htons(to.port);
  _sendTo[_held].sin_addr.s_addr = to.host;
  _sendVectors[_held] = {bytes, length};
  ++_held;
  _heldBytes += length;
  return static_cast<int>(length);
}

void DatagramBatch::Send() {
  for (std::size_t sent = 0; sent < _held;) {
    const int done =
        sendmmsg(_socket, &_sends[sent], static_cast<unsigned>(_held - sent), MSG_NOSIGNAL);
    // The kernel may take fewer than asked, and returns an error only when the first of them
    // fails: of 10, if 6 go and the seventh is refused, the next call starts at the eighth.
    if (done > 0) {
      sent += static_cast<std::size_t>(done);
    } else if (done < 0 && errno == EINTR) {
      continue;
    } else {
      ++sent;  // refused (a full buffer, an unreachable address): that datagram is lost
    }
  }
  _held = 0;
  _heldBytes = 0;
}

}  // namespace quarn

// ENet's socket calls, defined over the library's: see `DatagramBatch`.
extern "C" {

__attribute__((visibility("default"))) int enet_socket_receive(ENetSocket socket,
                                                               ENetAddress* address,
                                                               ENetBuffer* buffers, size_t count) {
  quarn::DatagramBatch* const batch = quarn::DatagramBatch::Open();
  // Calls with no address or with several buffers go to the library, since `Receive` fills one
  // buffer and writes the sender.
  if (batch && batch->Socket() == socket && address && count == 1)
    return batch->Receive(*address, buffers[0]);
  static auto* const library = quarn::Library("enet_socket_receive", &enet_socket_receive);
  return library(socket, address, buffers, count);
}

__attribute__((visibility("default"))) int enet_socket_send(ENetSocket socket,
                                                            const ENetAddress* address,
                                                            const ENetBuffer* buffers,
                                                            size_t count) {
  quarn::DatagramBatch* const batch = quarn::DatagramBatch::Open();
  if (batch && batch->Socket() == socket && address) return batch->Hold(*address, buffers, count);
  static auto* const library = quarn::Library("enet_socket_send", &enet_socket_send);
  return library(socket, address, buffers, count);
}

}  // extern "C"
