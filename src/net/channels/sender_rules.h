#pragma once

#include "commands/road/command.h"
#include "net/adapters/photon_adapter.h"

namespace quarn {

/// Whether a command may come from a room at all. The others belong to one device's profile.
bool TravelsThroughRoom(const IRpcCommand& command, const RpcCommandData& record);

/// Whether this sender may say this. A player speaks for themself and acts on their own board; the
/// host also runs the match, its waves and its bosses. The answer depends on nothing but the event,
/// so both devices drop the same records.
Refusal CheckSender(const RpcCommandData& record, const ReceivedEvent& event);

}  // namespace quarn
