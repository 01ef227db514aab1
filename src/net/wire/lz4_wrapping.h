#pragma once

#include <lz4.h>

#include "core/util/pinned.h"
#include "net/wire/message.h"

namespace quarn {

/// Compresses messages of 64 bytes or more into a MessagePack extension, and leaves shorter ones.
/// It keeps its tables from one message to the next, which spares clearing 16 KiB for each: a
/// channel keeps one.
class Lz4Wrapper : Pinned {
 public:
  Lz4Wrapper() { LZ4_initStream(&_stream, sizeof(_stream)); }

  Message Wrap(Message plain);

  /// As above, copying a message too short to wrap.
  Message Wrap(MessageView plain);

  /// Where a message may be written before it is wrapped: kept from one message to the next, so
  /// that writing one allocates nothing.
  Message& Scratch() { return _scratch; }

 private:
  LZ4_stream_t _stream;
  Message _scratch;
};

/// With tables of its own, for a message now and then.
inline Message Wrap(Message plain) {
  return Lz4Wrapper().Wrap(std::move(plain));
}

/// The plain message, whether it came wrapped or not. Throws `WireError`.
Message Unwrap(MessageView message);

/// As above, without a copy: the message itself when it came plain, or else `scratch`, which holds
/// it unwrapped.
MessageView Unwrap(MessageView message, Message& scratch);

}  // namespace quarn
