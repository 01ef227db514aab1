/*
 * Appends events to a list of growing blocks, each event behind a 32-bit length in the machine's
 * own byte order, the layout that `ForEach` walks.
 */
#include "rooms/server/event_cache.h"

#include <algorithm>

namespace quarn {

void EventCache::Add(std::span<const std::uint8_t> event) {
  const auto length = static_cast<std::uint32_t>(event.size());
  const std::size_t needed = sizeof length + event.size();
  // Sizes run 16 KiB, 32 KiB and so on to 1 MiB; an event needing more gets a block of just that
  // size. The old block's tail stays unused.
  if (_blocks.empty() || _blocks.back().Size - _blocks.back().Used < needed) {
    // Blocks double up to their largest size; an event never spans two.
    const std::size_t size =
        std::max(needed, _blocks.empty() ? FirstBlockBytes
                                         : std::min(2 * _blocks.back().Size, LargestBlockBytes));
    _blocks.push_back({std::make_unique_for_overwrite<std::uint8_t[]>(size), size, 0});
  }
  Block& block = _blocks.back();
  std::uint8_t* at = block.Bytes.get() + block.Used;
  std::memcpy(at, &length, sizeof length);
  if (!event.empty()) std::memcpy(at + sizeof length, event.data(), event.size());
  block.Used += needed;
  ++_count;
  _bytes += event.size();
}

}  // namespace quarn
