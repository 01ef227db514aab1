/*
 * Runs several room servers on consecutive ports around one shared directory. Start makes the
 * directory first and lends each server thread a plain pointer to it, so the group must keep it
 * alive until the last thread has ended.
 */
#include "rooms/server/room_server_group.h"

#include <stdexcept>

#include <fmt/core.h>

#include "rooms/protocol/endpoint.h"

namespace quarn {

void RoomServerGroup::Start(const RoomServerOptions& options, std::size_t servers) {
  Stop();
  const std::optional first = ParseEndpoint(options.Listen);
  if (!first)
    throw std::runtime_error(fmt::format("can't read '{}' as ADDRESS:PORT", options.Listen));
  // The last port must still fit in 16 bits: from 65530, six servers end at 65535 and pass, while
  // seven would need 65536 and are refused.
  if (servers == 0 || (first->port != 0 && first->port + servers - 1 > 0xFFFF))
    throw std::runtime_error(
        fmt::format("can't listen on {} ports from {}", servers, options.Listen));
  _directory = std::make_unique<RoomDirectory>(options.MaxRooms);
  for (std::size_t i = 0; i < servers; ++i) {
    RoomServerOptions own = options;
    ENetAddress address = *first;
    if (address.port != 0) address.port = static_cast<enet_uint16>(address.port + i);
    own.Listen = FormatEndpoint(address);
    _servers.push_back(std::make_unique<RoomServerThread>());
    try {
      _servers.back()->Start(std::move(own), _directory.get());
    } catch (...) {
      // When a later server fails to start, those already running are stopped too, so a throw
      // leaves the group empty.
      Stop();
      throw;
    }
  }
}

void RoomServerGroup::Stop() {
  // Each server leaves the directory as it stops; the directory goes last.
  _servers.clear();
  _directory.reset();
}

std::vector<std::string> RoomServerGroup::ListenAddresses() const {
  std::vector<std::string> addresses;
  for (const auto& server : _servers) addresses.push_back(server->ListenAddress());
  return addresses;
}

}  // namespace quarn
