#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace quarn {

/// A room's cached events, stamped and encoded, in the order raised. Kept in a few large blocks,
/// each event behind its length, rather than one allocation each or a list beside them, so that a
/// long battle's cache neither fragments the heap, nor moves as it grows, nor holds on to the
/// packets that relayed it.
class EventCache {
 public:
  void Add(std::span<const std::uint8_t> event);

  std::size_t Count() const { return _count; }
  std::size_t Bytes() const { return _bytes; }

  /// Calls `visit` with each event, oldest first.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const Block& block : _blocks) {
      for (std::size_t at = 0; at < block.Used;) {
        std::uint32_t length = 0;
        std::memcpy(&length, block.Bytes.get() + at, sizeof length);
        at += sizeof length;
        visit(std::span<const std::uint8_t>(block.Bytes.get() + at, length));
        at += length;
      }
    }
  }

 private:
  static constexpr std::size_t FirstBlockBytes = 16 << 10;
  static constexpr std::size_t LargestBlockBytes = 1 << 20;

  struct Block {
    std::unique_ptr<std::uint8_t[]> Bytes;  // left uninitialised past `Used`
    std::size_t Size = 0;
    std::size_t Used = 0;
  };

  std::vector<Block> _blocks;  // the blocks themselves stay put while the list grows
  std::size_t _count = 0;
  std::size_t _bytes = 0;  // of the events, without their lengths
};

}  // namespace quarn
