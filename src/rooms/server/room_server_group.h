#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rooms/server/room_server_thread.h"

namespace quarn {

/// Room servers side by side in one process, a thread and a port each, sharing one directory of
/// their rooms: a process holds as many rooms as its cores carry, behind one address. Clients
/// connect to the first; each server sends a client on to the one that holds its room, or that
/// has more space for a new one. The first listens where asked, the others on the ports after it
/// (on free ports, when asked for port 0).
class RoomServerGroup : Pinned {
 public:
  ~RoomServerGroup() { Stop(); }

  /// Throws `std::runtime_error` when one cannot listen; a running group is stopped first.
  /// `options.MaxRooms` is each server's.
  void Start(const RoomServerOptions& options, std::size_t servers);
  void Stop();

  /// Where each listens, the first first.
  std::vector<std::string> ListenAddresses() const;
  const RoomServerThread& Server(std::size_t i) const { return *_servers.at(i); }
  std::size_t Size() const { return _servers.size(); }

 private:
  std::unique_ptr<RoomDirectory> _directory;
  std::vector<std::unique_ptr<RoomServerThread>> _servers;
};

}  // namespace quarn
