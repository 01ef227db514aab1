#pragma once

#include <concepts>
#include <deque>
#include <exception>
#include <type_traits>
#include <utility>

#include "commands/road/command_data.h"
#include "core/log/log.h"

namespace quarn {

/// Handles records strictly one after another: one that turns up while another is being handled
/// waits its turn. A failure costs only its own record.
class RecordQueue {
 public:
  /// `record` is the caller's, or moved in: it is copied only to wait.
  template <class Record, class Handler>
    requires std::same_as<std::remove_cvref_t<Record>, RpcCommandData>
  void Submit(Record&& record, Handler handle) {
    if (_isBusy) return _waiting.push_back(std::forward<Record>(record));

    // The first is handled where it stands, in this call, and the rest in the order they came.
    _isBusy = true;
    Handle(record, handle);
    for (; !_waiting.empty(); _waiting.pop_front()) Handle(_waiting.front(), handle);
    _isBusy = false;
  }

 private:
  template <class Record, class Handler>
  static void Handle(Record& record, Handler& handle) {
    try {
      handle(record);
    } catch (const std::exception& failure) {
      Log::Error("[RPC] {}: {}", record.CommandName(), failure.what());
    }
  }

  std::deque<RpcCommandData> _waiting;  // a deque, so that the record in hand doesn't move
  bool _isBusy = false;
};

}  // namespace quarn
