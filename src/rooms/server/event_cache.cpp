#include "rooms/server/event_cache.h"

#include <algorithm>
#include <cstring>

namespace quarn {

void EventCache::Add(std::span<const std::uint8_t> event) {
  if (_blocks.empty() || _blockBytes - _blockUsed < event.size()) {
    // Blocks double up to their largest size; an event never spans two.
    _blockBytes =
        std::max(event.size(),
                 _blocks.empty() ? FirstBlockBytes : std::min(2 * _blockBytes, LargestBlockBytes));
    _blocks.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(_blockBytes));
    _blockUsed = 0;
  }
  std::uint8_t* at = _blocks.back().get() + _blockUsed;
  if (!event.empty()) std::memcpy(at, event.data(), event.size());
  _blockUsed += event.size();
  _events.emplace_back(at, event.size());
  _bytes += event.size();
}

}  // namespace quarn
