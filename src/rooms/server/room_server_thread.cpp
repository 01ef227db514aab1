#include "rooms/server/room_server_thread.h"

#include <pthread.h>

namespace quarn {

void RoomServerThread::Start(RoomServerOptions options, RoomDirectory* directory) {
  Stop();
  _server = std::make_unique<RoomServer>(std::move(options), directory);
  _stopping = false;
  // The wait bounds how long Stop takes; traffic wakes the thread at once.
  _thread = std::thread([this] {
    pthread_setname_np(pthread_self(), "room-server");
    while (!_stopping.load(std::memory_order_relaxed))
      _server->Service(std::chrono::milliseconds(10));
  });
}

void RoomServerThread::Stop() {
  if (!_server) return;
  _stopping = true;
  _thread.join();
  _server.reset();
}

}  // namespace quarn
