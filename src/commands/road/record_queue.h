#pragma once

#include <deque>
#include <exception>
#include <utility>

#include "commands/road/command_data.h"
#include "core/log/log.h"

namespace quarn {

/// Handles records strictly one after another: one that turns up while another is being handled
/// waits its turn. A failure costs only its own record.
class RecordQueue {
 public:
  template <class Handler>
  void Submit(RpcCommandData record, Handler handle) {
    _waiting.push_back(std::move(record));
    if (std::exchange(_isBusy, true)) return;

    for (; !_waiting.empty(); _waiting.pop_front()) {
      try {
        handle(_waiting.front());
      } catch (const std::exception& failure) {
        Log::Error("[RPC] {}: {}", _waiting.front().CommandName(), failure.what());
      }
    }
    _isBusy = false;
  }

 private:
  std::deque<RpcCommandData> _waiting;  // a deque, so that the record in hand doesn't move
  bool _isBusy = false;
};

}  // namespace quarn
