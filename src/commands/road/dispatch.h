#pragma once

#include <functional>
#include <vector>

#include "commands/road/command_data.h"
#include "commands/road/record_queue.h"
#include "commands/road/sync_flag.h"
#include "core/streams/stream.h"

namespace quarn {

using SyncStream = StreamBase<SyncFlag>;
using ReceiveCommandStream = StreamBase<RpcCommandData>;

/// Shows every completed record to every handler: the game's systems in the order they were added,
/// then the views' handlers in theirs, whenever each was added, so that a view draws what the
/// systems made of the record. None sees a second record before all have seen the first. A
/// `BattleFat` record completes twice.
class ReceivedCommandHandleSystem {
 public:
  /// Adds a system with a `HandleRpcCommandCompleted(const RpcCommandData&)`.
  template <class System>
  void AddHandler(System& system) {
    _handlers.emplace_back(
        [&](const RpcCommandData& record) { system.HandleRpcCommandCompleted(record); });
  }

  /// Adds a presenter, which hears of a record after every system.
  template <class Presenter>
  void AddViewHandler(Presenter& presenter) {
    _viewHandlers.emplace_back(
        [&](const RpcCommandData& record) { presenter.HandleRpcCommandCompleted(record); });
  }

  void Publish(const RpcCommandData& record);

 private:
  std::vector<std::function<void(const RpcCommandData&)>> _handlers;
  std::vector<std::function<void(const RpcCommandData&)>> _viewHandlers;
  RecordQueue _queue;
};

/// The handler that passes completed records on to listeners whose order doesn't matter.
struct ReceiveCommandStreamSystem {
  ReceiveCommandStream Stream;

  void HandleRpcCommandCompleted(const RpcCommandData& record) { Stream.OnNext(record); }
};

/// Tells whoever shows a part of the state that a command has changed it: the game's systems first
/// and then the views, as for completed records.
class SyncSystem {
 public:
  /// Adds a system with a `HandleSync()`, for changes that share a bit with its `static SyncOn`.
  template <class System>
  void AddHandler(System& system) {
    _handlers.push_back({System::SyncOn, [&] { system.HandleSync(); }});
  }

  /// Adds a presenter, as above, which hears of a change after every system.
  template <class Presenter>
  void AddViewHandler(Presenter& presenter) {
    _viewHandlers.push_back({Presenter::SyncOn, [&] { presenter.HandleSync(); }});
  }

  /// Every flag but `None`, after the handlers have had it.
  const SyncStream& Stream() const { return _stream; }

  void Sync(SyncFlag flag);

 private:
  struct Handler {
    SyncFlag Flag;
    std::function<void()> HandleSync;
  };

  std::vector<Handler> _handlers;
  std::vector<Handler> _viewHandlers;
  SyncStream _stream;
};

}  // namespace quarn
