#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

#include "core/random/guid.h"
#include "net/wire/message.h"

namespace quarn {

/// The battle records this device raised that the room has not yet delivered back to it. A lost
/// connection loses whatever was on its way, and the room never hears of it: after a rejoin these
/// are raised again. A record that did reach the room arrives twice, and its Guid turns the second
/// away on every device.
class UnechoedRecords {
 public:
  /// Far above what a battle raises in a time-to-live; past it the oldest are given up.
  static constexpr std::size_t MaxRecords = 4096;

  void Keep(const Guid& guid, int battleTime, Message message);
  void Echoed(const Guid& guid);
  void Clear() { _records.clear(); }

  std::size_t Count() const { return _records.size(); }
  /// Battle ms of the oldest one still on its way; none when the room has answered them all.
  std::optional<int> OldestBattleTime() const {
    if (_records.empty()) return std::nullopt;
    return _records.front().BattleTime;
  }

  /// Oldest first: the order in which they were raised.
  template <class Send>
  void ForEach(Send&& send) const {
    for (const Record& record : _records) send(record.Message);
  }

 private:
  struct Record {
    quarn::Guid Guid;
    int BattleTime = 0;
    quarn::Message Message;
  };

  std::deque<Record> _records;
};

}  // namespace quarn
