/*
 * Passes completed records and sync flags to the systems, then to the views.
 */
#include "commands/road/dispatch.h"

namespace quarn {

void ReceivedCommandHandleSystem::Publish(const RpcCommandData& record) {
  // A handler that throws ends this record's round for those after it; the queue then takes the
  // next.
  _queue.Submit(record, [this](const RpcCommandData& next) {
    for (const auto& handle : _handlers) handle(next);
    for (const auto& handle : _viewHandlers) handle(next);
  });
}

void SyncSystem::Sync(SyncFlag flag) {
  if (flag == SyncFlag::None) return;
  for (const auto* list : {&_handlers, &_viewHandlers}) {
    for (const Handler& handler : *list) {
      if (SharesBit(flag, handler.Flag)) handler.HandleSync();
    }
  }
  _stream.OnNext(flag);
}

}  // namespace quarn
