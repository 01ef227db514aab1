#pragma once

#include <optional>
#include <string>

#include "commands/road/command_data.h"
#include "net/wire/lz4_wrapping.h"
#include "net/wire/message.h"

// A message is the MessagePack array [key, body], usually wrapped in LZ4; see docs/wire-format.md.

namespace quarn {

/// Nil for a record that never travels. Throws `WireError` for one that no device would read.
Message Encode(const RpcCommandData& record, Lz4Wrapper& wrapper);

inline Message Encode(const RpcCommandData& record) {
  Lz4Wrapper wrapper;
  return Encode(record, wrapper);
}

/// Nothing for nil, and for a key that this version doesn't know. Throws `WireError`.
std::optional<RpcCommandData> Decode(MessageView message);

/// The start of a message that `Decode` took, as JSON for a log line.
std::string DumpAsJson(MessageView message);

}  // namespace quarn
