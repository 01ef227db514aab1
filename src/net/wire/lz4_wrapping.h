#pragma once

#include "net/wire/message.h"

namespace quarn {

/// Compresses a message of 64 bytes or more into a MessagePack extension; leaves a shorter one.
Message Wrap(Message plain);

/// The plain message, whether it came wrapped or not. Throws `WireError`.
Message Unwrap(MessageView message);

}  // namespace quarn
