#include "net/channels/unechoed_records.h"

#include <algorithm>

#include "core/log/log.h"

namespace quarn {

void UnechoedRecords::Keep(const Guid& guid, int battleTime, Message message) {
  if (_records.size() >= MaxRecords) {
    Log::Error("[Rooms] {} records unanswered by the room; the oldest is given up", MaxRecords);
    _records.pop_front();
  }
  _records.push_back({guid, battleTime, std::move(message)});
}

void UnechoedRecords::Echoed(const Guid& guid) {
  // The room answers in the order raised, so the record is nearly always the first.
  const auto found = std::ranges::find(_records, guid, &Record::Guid);
  if (found != _records.end()) _records.erase(found);
}

}  // namespace quarn
