#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

/// Appends little-endian numbers, length-prefixed texts and byte blocks to a message.
class RoomByteWriter {
 public:
  /// Room for the whole message up front: growing byte by byte costs a relay dearly.
  explicit RoomByteWriter(std::size_t capacity) { _bytes.reserve(capacity); }

  void U8(std::uint8_t value) { _bytes.push_back(value); }
  void U16(std::uint16_t value);
  void U32(std::uint32_t value);
  void I64(std::int64_t value);
  void Text(std::string_view text);                 // u16 length, then the bytes
  void Block(std::span<const std::uint8_t> bytes);  // u32 length, then the bytes
  void Raw(std::span<const std::uint8_t> bytes);

  std::vector<std::uint8_t> Take() { return std::move(_bytes); }

 private:
  std::vector<std::uint8_t> _bytes;
};

/// Reads what `RoomByteWriter` wrote, never past the end. The first fault sticks: later reads
/// give zeros, and `Fault` names what went wrong.
class RoomByteReader {
 public:
  explicit RoomByteReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

  // Inline, since a relay reads a few of them for every event.
  std::uint8_t U8() { return static_cast<std::uint8_t>(Number(1)); }
  std::uint16_t U16() { return static_cast<std::uint16_t>(Number(2)); }
  std::uint32_t U32() { return static_cast<std::uint32_t>(Number(4)); }
  std::int64_t I64() { return static_cast<std::int64_t>(Number(8)); }

  /// Printable ASCII of `minBytes` to `maxBytes` bytes; anything else is a fault.
  std::string Text(std::string_view what, std::size_t minBytes, std::size_t maxBytes);
  /// A view of the bytes read, valid as long as they are.
  std::span<const std::uint8_t> Block(std::string_view what, std::size_t maxBytes);
  void Raw(std::span<std::uint8_t> into);

  /// A bool is 0 or 1.
  bool Flag(std::string_view what);

  /// Marks the message malformed unless every byte was read.
  void End();

  void Fail(std::string fault);
  bool Ok() const { return _fault.empty(); }
  const std::string& Fault() const { return _fault; }

 private:
  bool Take(std::size_t count, std::string_view what);
  /// A little-endian number of `count` bytes; 0, with the fault, when it runs past the end.
  std::uint64_t Number(std::size_t count) {
    if (!Ok() || _bytes.size() - _at < count) {
      Take(count, "a number");  // records the fault, if none came before
      return 0;
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value |= std::uint64_t{_bytes[_at + i]} << (8 * i);
    _at += count;
    return value;
  }

  std::span<const std::uint8_t> _bytes;
  std::size_t _at = 0;
  std::string _fault;
};

}  // namespace quarn
