#include "net/adapters/local_room_host.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/log/log.h"

namespace quarn {

std::string LocalRoomHost::Claim() {
  if (_server.IsRunning()) return _server.ListenAddress();

  std::string address = fmt::format("127.0.0.1:{}", _port);
  try {
    _server.Start({.Listen = address});
  } catch (const std::runtime_error&) {
    // Binding fails exactly when the port is taken: another copy of the game hosts already.
    Log::Info("[Rooms] Using the room service at {}", address);
    return address;
  }
  _port = _server.Port();
  Log::Info("[Rooms] Hosting the room service at {}", _server.ListenAddress());
  return _server.ListenAddress();
}

}  // namespace quarn
