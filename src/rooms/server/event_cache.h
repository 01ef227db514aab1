#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace quarn {

/// A room's cached events, stamped and encoded, in the order raised. Kept in a few large blocks
/// rather than one allocation each, so that a long battle's cache neither fragments the heap
/// nor holds on to the packets that relayed it.
class EventCache {
 public:
  void Add(std::span<const std::uint8_t> event);

  std::size_t Count() const { return _events.size(); }
  std::size_t Bytes() const { return _bytes; }
  std::span<const std::uint8_t> operator[](std::size_t index) const { return _events[index]; }

 private:
  static constexpr std::size_t FirstBlockBytes = 16 << 10;
  static constexpr std::size_t LargestBlockBytes = 1 << 20;

  // Raw blocks, left uninitialised, that stay put while the list of them grows.
  std::vector<std::unique_ptr<std::uint8_t[]>> _blocks;
  std::size_t _blockBytes = 0;  // size of the last block
  std::size_t _blockUsed = 0;   // bytes used of the last block
  std::vector<std::span<const std::uint8_t>> _events;
  std::size_t _bytes = 0;
};

}  // namespace quarn
