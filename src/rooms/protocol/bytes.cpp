/*
 * Implements the parts of the byte writer and reader that are not inline in the header. Wide
 * numbers are written as two narrower halves, low half first, so the layout does not depend on the
 * host. A read moves the position only once its bytes are known to be there, and because the first
 * fault stops later reads, a decoder can read a run of fields and test `Ok` at the end.
 */
#include "rooms/protocol/bytes.h"

#include <algorithm>

#include <fmt/core.h>

namespace quarn {

void RoomByteWriter::U16(std::uint16_t value) {
  U8(static_cast<std::uint8_t>(value));
  U8(static_cast<std::uint8_t>(value >> 8));
}

void RoomByteWriter::U32(std::uint32_t value) {
  U16(static_cast<std::uint16_t>(value));
  U16(static_cast<std::uint16_t>(value >> 16));
}

void RoomByteWriter::I64(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  U32(static_cast<std::uint32_t>(bits));
  U32(static_cast<std::uint32_t>(bits >> 32));
}

void RoomByteWriter::Text(std::string_view text) {
  // A text too long for its u16 length is cut to 65535 bytes, here and below alike, so the length
  // still agrees with the bytes.
  U16(static_cast<std::uint16_t>(std::min<std::size_t>(text.size(), 0xFFFF)));
  _bytes.insert(_bytes.end(), text.begin(),
                text.begin() + std::min<std::size_t>(text.size(), 0xFFFF));
}

void RoomByteWriter::Block(std::span<const std::uint8_t> bytes) {
  U32(static_cast<std::uint32_t>(bytes.size()));
  Raw(bytes);
}

void RoomByteWriter::Raw(std::span<const std::uint8_t> bytes) {
  _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

bool RoomByteReader::Take(std::size_t count, std::string_view what) {
  if (!Ok()) return false;
  // `_at` never passes the size, so this subtraction cannot wrap, whereas `_at + count` could for
  // a huge count.
  if (_bytes.size() - _at < count) {
    Fail(fmt::format("{} runs past the end", what));
    return false;
  }
  return true;
}

std::string RoomByteReader::Text(std::string_view what, std::size_t minBytes,
                                 std::size_t maxBytes) {
  const std::size_t length = U16();
  if (!Ok()) return {};
  if (length < minBytes || length > maxBytes) {
    Fail(fmt::format("{} of {} bytes is outside {}..{}", what, length, minBytes, maxBytes));
    return {};
  }
  if (!Take(length, what)) return {};
  const auto bytes = _bytes.subspan(_at, length);
  if (!std::ranges::all_of(bytes, [](std::uint8_t c) { return c >= 0x20 && c <= 0x7E; })) {
    Fail(fmt::format("{} holds a byte that is not printable ASCII", what));
    return {};
  }
  _at += length;
  return {bytes.begin(), bytes.end()};
}

std::span<const std::uint8_t> RoomByteReader::Block(std::string_view what, std::size_t maxBytes) {
  const std::size_t length = U32();
  if (!Ok()) return {};
  if (length > maxBytes) {
    Fail(fmt::format("{} of {} bytes is over {}", what, length, maxBytes));
    return {};
  }
  if (!Take(length, what)) return {};
  const auto bytes = _bytes.subspan(_at, length);
  _at += length;
  return bytes;
}

void RoomByteReader::Raw(std::span<std::uint8_t> into) {
  // No length is on the wire, so both sides must agree on the size. After a fault the target keeps
  // what it held.
  if (!Take(into.size(), "a fixed block")) return;
  std::ranges::copy(_bytes.subspan(_at, into.size()), into.begin());
  _at += into.size();
}

bool RoomByteReader::Flag(std::string_view what) {
  const std::uint8_t value = U8();
  if (value > 1) Fail(fmt::format("{} is {}, not 0 or 1", what, value));
  return value == 1;
}

void RoomByteReader::End() {
  if (Ok() && _at != _bytes.size())
    Fail(fmt::format("{} bytes trail the message", _bytes.size() - _at));
}

void RoomByteReader::Fail(std::string fault) {
  // `Ok` means an empty fault text, so a fault must never be an empty string.
  if (Ok()) _fault = std::move(fault);
}

}  // namespace quarn
