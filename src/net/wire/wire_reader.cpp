/*
 * Decodes MessagePack values by moving one cursor forward over bytes that the reader doesn't own.
 * Each read peeks at the marker byte, chooses a form by it, and takes what follows through the
 * bounds-checked `Take` and `TakeNumber`, so a message that ends early throws instead of being
 * read past its end. `TryReadInteger` and `TryReadText` leave the cursor in place for a value of
 * another kind, which lets the float overload and `Skip` try one form after another. The templates
 * in the header call these for members, and `Skip` for what a record has no place for.
 */
#include "net/wire/wire_reader.h"

#include <bit>
#include <iterator>
#include <utility>

#include <fmt/core.h>
#include <utf8.h>

#include "net/wire/guid_order.h"

namespace quarn {

WireReader::WireReader(MessageView bytes) : _at(bytes.data()), _end(bytes.data() + bytes.size()) {
  // `Unwrap` limits only what it decompresses, so a message that came plain meets the size limit
  // here.
  if (bytes.size() > MaxMessageBytes) throw WireError("The message is too long.");
}

void WireReader::FailCutShort() {
  throw WireError("The message is cut short, or isn't MessagePack.");
}

void WireReader::FailTooDeep() {
  throw WireError("The message is nested too deep.");
}

void WireReader::FailExpecting(const char* expected) {
  throw WireError(fmt::format("Expected {}.", expected));
}

// The short form holds its count in the marker: 0x93 opens an array of 3. The count is returned
// unchecked, and `OpenArray` and `OpenMap` hold it against the bytes left.
std::uint32_t WireReader::ReadContainer(Container container) {
  const std::uint8_t marker = Peek();
  const bool isArray = container == Container::Array;
  if (isArray ? (marker & 0xf0) == 0x90 : (marker & 0xf0) == 0x80) {
    ++_at;
    return marker & 0x0f;
  }
  if (marker == (isArray ? 0xdc : 0xde)) return ++_at, static_cast<std::uint32_t>(TakeNumber(2));
  if (marker == (isArray ? 0xdd : 0xdf)) return ++_at, static_cast<std::uint32_t>(TakeNumber(4));
  FailExpecting(isArray ? "an array" : "a map");
}

bool WireReader::TryReadInteger(std::int64_t& value, bool& isHuge) {
  const std::uint8_t marker = Peek();
  isHuge = false;
  if (marker <= 0x7f || marker >= 0xe0) {
    ++_at;
    value = static_cast<std::int8_t>(marker);  // a positive fixint's top bit is clear
    return true;
  }
  if (marker >= 0xcc && marker <= 0xcf) {
    ++_at;
    const std::uint64_t bits = TakeNumber(std::size_t{1} << (marker - 0xcc));
    // Past the signed range the bits are kept as they are, so `value` turns negative and means
    // nothing without `isHuge`.
    isHuge = !std::in_range<std::int64_t>(bits);
    value = static_cast<std::int64_t>(bits);
    return true;
  }
  if (marker >= 0xd0 && marker <= 0xd3) {
    ++_at;
    const std::size_t size = std::size_t{1} << (marker - 0xd0);
    // Shifting up and back down copies the sign bit: for 0xd0 0xfe, `unused` is 56 and the result
    // is -2.
    const int unused = 64 - 8 * static_cast<int>(size);
    value = static_cast<std::int64_t>(TakeNumber(size) << unused) >> unused;
    return true;
  }
  return false;
}

int WireReader::ReadInt() {
  std::int64_t value = 0;
  bool isHuge = false;
  if (!TryReadInteger(value, isHuge) || isHuge) FailExpecting("an integer");
  if (!std::in_range<int>(value)) FailExpecting("an integer of 32 bits");
  return static_cast<int>(value);
}

std::int64_t WireReader::ReadWideInt() {
  std::int64_t value = 0;
  bool isHuge = false;
  if (!TryReadInteger(value, isHuge)) FailExpecting("an integer");
  // `Decode` takes a negative key for an unknown one, so a huge key is skipped rather than
  // refused.
  return isHuge ? -1 : value;
}

void WireReader::ReadScalar(std::int64_t& value) {
  bool isHuge = false;
  if (!TryReadInteger(value, isHuge) || isHuge) FailExpecting("an integer");
}

void WireReader::ReadScalar(bool& value) {
  const std::uint8_t marker = Peek();
  if (marker != 0xc2 && marker != 0xc3) FailExpecting("a boolean");
  ++_at;
  value = marker == 0xc3;
}

void WireReader::ReadScalar(float& value) {
  std::int64_t integer = 0;
  bool isHuge = false;
  if (TryReadInteger(integer, isHuge)) {
    // The way back through unsigned keeps 2^63 from being read as -2^63.
    value = isHuge ? static_cast<float>(static_cast<std::uint64_t>(integer))
                   : static_cast<float>(integer);
    return;
  }
  const std::uint8_t marker = Peek();
  if (marker == 0xca) {
    ++_at;
    value = std::bit_cast<float>(static_cast<std::uint32_t>(TakeNumber(4)));
  } else if (marker == 0xcb) {
    ++_at;
    value = static_cast<float>(std::bit_cast<double>(TakeNumber(8)));
  } else {
    FailExpecting("a number");
  }
}

bool WireReader::TryReadText(std::string_view& text) {
  const std::uint8_t marker = Peek();
  std::size_t size = 0;
  if ((marker & 0xe0) == 0xa0) {
    ++_at;
    size = marker & 0x1f;
  } else if (marker >= 0xd9 && marker <= 0xdb) {
    ++_at;
    size = TakeNumber(std::size_t{1} << (marker - 0xd9));
  } else {
    return false;
  }
  // A view into the message itself, not yet checked as UTF-8.
  text = {reinterpret_cast<const char*>(Take(size)), size};
  return true;
}

std::string_view WireReader::ReadName() {
  std::string_view name;
  if (!TryReadText(name)) FailExpecting("a name");
  return name;
}

/// Everything above the wire takes its strings for valid UTF-8.
void WireReader::ReadScalar(std::string& value) {
  std::string_view text;
  if (!TryReadText(text)) FailExpecting("a string");
  if (utf8::is_valid(text.begin(), text.end())) {
    value = text;
    return;
  }
  // `replace_invalid` appends, so old text must go first. Its replacement character takes three
  // bytes, so the string can outgrow its wire form.
  value.clear();
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(value));
}

void WireReader::ReadScalar(Guid& value) {
  const std::uint8_t marker = Peek();
  if (marker < 0xc4 || marker > 0xc6) FailExpecting("a Guid");
  ++_at;
  const std::size_t size = TakeNumber(std::size_t{1} << (marker - 0xc4));
  // Checked before the copy, which would otherwise run past `Bytes`.
  if (size != value.Bytes.size()) throw WireError("Invalid Guid Size.");
  std::memcpy(value.Bytes.data(), Take(size), size);
  value = SwapByteOrder(value);
}

void WireReader::Skip() {
  const std::uint8_t marker = Peek();
  if ((marker & 0xf0) == 0x90 || marker == 0xdc || marker == 0xdd) {
    // Opening counts the depth, which also bounds this recursion.
    for (std::uint32_t left = OpenArray(); left > 0; --left) Skip();
    return Close();
  }
  if ((marker & 0xf0) == 0x80 || marker == 0xde || marker == 0xdf) {
    for (std::uint32_t left = OpenMap(); left > 0; --left) Skip(), Skip();
    return Close();
  }
  std::string_view text;
  if (TryReadText(text)) return;
  std::int64_t integer = 0;
  bool isHuge = false;
  if (TryReadInteger(integer, isHuge)) return;
  ++_at;
  switch (marker) {
    case 0xc0:
    case 0xc2:
    case 0xc3:
      return;
    case 0xca:
      return (void)Take(4);
    case 0xcb:
      return (void)Take(8);
    case 0xc4:
    case 0xc5:
    case 0xc6:  // binary
      return (void)Take(TakeNumber(std::size_t{1} << (marker - 0xc4)));
    case 0xd4:
    case 0xd5:
    case 0xd6:
    case 0xd7:
    case 0xd8:  // an extension of fixed size, after its type
      return (void)Take(1 + (std::size_t{1} << (marker - 0xd4)));
    case 0xc7:
    case 0xc8:
    case 0xc9:
      // The length is taken first, then the type byte and the payload together: 0xc7 0x03 passes
      // over four more bytes.
      return (void)Take(1 + TakeNumber(std::size_t{1} << (marker - 0xc7)));
    default:  // 0xc1, which no value starts with
      FailCutShort();
  }
}

}  // namespace quarn
