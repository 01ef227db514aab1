#include "net/wire/lz4_wrapping.h"

#include <cstring>
#include <optional>
#include <utility>

#include "net/wire/message.h"

namespace quarn {
namespace {

constexpr std::uint8_t Lz4ExtensionType = 99;
constexpr int MinWrappedBytes = 64;
constexpr int LengthBytes = 5;
constexpr std::size_t MostHeaderBytes = 6;  // ext 32: the marker, four of length, the type

[[noreturn]] void FailCutShort() {
  throw WireError("The message is cut short, or isn't MessagePack.");
}

/// Big-endian, `size` bytes from `at`. The bytes must be there.
std::uint64_t ReadBigEndian(MessageView bytes, std::size_t at, std::size_t size) {
  if (bytes.size() < at + size) FailCutShort();
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < size; ++i) value = value << 8 | bytes[at + i];
  return value;
}

/// The payload of an LZ4 extension, read straight from its header: a message is one value, and
/// this is the only one that needn't be taken apart.
std::optional<MessageView> FindLz4Payload(MessageView message) {
  if (message.empty()) return std::nullopt;
  std::size_t headerBytes = 2;
  std::uint64_t payloadBytes = 0;
  switch (const std::uint8_t marker = message[0]) {
    case 0xd4:
    case 0xd5:
    case 0xd6:
    case 0xd7:
    case 0xd8:
      payloadBytes = std::size_t{1} << (marker - 0xd4);
      break;
    case 0xc7:
    case 0xc8:
    case 0xc9: {
      const std::size_t lengthBytes = std::size_t{1} << (marker - 0xc7);
      payloadBytes = ReadBigEndian(message, 1, lengthBytes);
      headerBytes = 2 + lengthBytes;
      break;
    }
    default:
      return std::nullopt;
  }
  if (message.size() < headerBytes || message[headerBytes - 1] != Lz4ExtensionType)
    return std::nullopt;
  if (message.size() - headerBytes < payloadBytes) FailCutShort();
  return message.subspan(headerBytes, payloadBytes);
}

/// Any integer form, as MessagePack writes them; with the bytes that it took.
std::pair<std::int64_t, std::size_t> ReadLength(MessageView payload) {
  if (payload.empty()) FailCutShort();
  const std::uint8_t marker = payload[0];
  if (marker <= 0x7f) return {marker, 1};
  if (marker >= 0xe0) return {static_cast<std::int8_t>(marker), 1};

  const auto sized = [&](std::size_t size, bool isSigned) -> std::pair<std::int64_t, std::size_t> {
    const std::uint64_t bits = ReadBigEndian(payload, 1, size);
    const int unused = 64 - 8 * static_cast<int>(size);
    const auto value = isSigned ? static_cast<std::int64_t>(bits << unused) >> unused
                                : static_cast<std::int64_t>(bits & (~std::uint64_t{0} >> 1));
    return {isSigned || std::in_range<std::int64_t>(bits) ? value : -1, 1 + size};
  };
  if (marker >= 0xcc && marker <= 0xcf) return sized(std::size_t{1} << (marker - 0xcc), false);
  if (marker >= 0xd0 && marker <= 0xd3) return sized(std::size_t{1} << (marker - 0xd0), true);
  throw WireError("Expected an integer.");
}

}  // namespace

Message Lz4Wrapper::Wrap(Message plain) {
  if (plain.size() > MaxMessageBytes) throw WireError("The message is too long.");
  if (plain.size() < MinWrappedBytes) return plain;
  return Wrap(MessageView(plain));
}

Message Lz4Wrapper::Wrap(MessageView plain) {
  if (plain.size() > MaxMessageBytes) throw WireError("The message is too long.");
  const auto length = static_cast<int>(plain.size());
  if (length < MinWrappedBytes) return {plain.begin(), plain.end()};

  // The block is compressed in place, behind room for the longest header, and then moved up to
  // where its header ends: one buffer for the whole message.
  constexpr std::size_t Room = MostHeaderBytes + LengthBytes;
  Message wrapped(Room + LZ4_compressBound(length));
  // Each message is a stream of its own, so its block needs nothing of the ones before.
  LZ4_resetStream_fast(&_stream);
  const int blockBytes =
      LZ4_compress_fast_continue(&_stream, reinterpret_cast<const char*>(plain.data()),
                                 reinterpret_cast<char*>(wrapped.data() + Room), length,
                                 static_cast<int>(wrapped.size() - Room), /*acceleration=*/1);

  // By hand, as MessagePack would: the smallest extension header, then the length in five bytes.
  std::uint8_t head[Room];
  std::size_t headBytes = 0;
  const auto put = [&](std::uint64_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
      head[headBytes++] = static_cast<std::uint8_t>(value >> shift);
  };
  const std::size_t payloadBytes = LengthBytes + blockBytes;
  if (payloadBytes == 16) {
    put(0xd8, 1);
  } else if (payloadBytes <= 0xff) {
    put(0xc7, 1), put(payloadBytes, 1);
  } else if (payloadBytes <= 0xffff) {
    put(0xc8, 1), put(payloadBytes, 2);
  } else {
    put(0xc9, 1), put(payloadBytes, 4);
  }
  put(Lz4ExtensionType, 1), put(0xd2, 1), put(static_cast<std::uint32_t>(length), 4);

  std::memmove(wrapped.data() + headBytes, wrapped.data() + Room, blockBytes);
  std::memcpy(wrapped.data(), head, headBytes);
  wrapped.resize(headBytes + blockBytes);
  return wrapped;
}

Message Unwrap(MessageView message) {
  Message scratch;
  const MessageView plain = Unwrap(message, scratch);
  if (plain.data() == scratch.data()) return scratch;
  return {plain.begin(), plain.end()};
}

MessageView Unwrap(MessageView message, Message& scratch) {
  const std::optional payload = FindLz4Payload(message);
  if (!payload) return message;

  const auto [length, lengthBytes] = ReadLength(*payload);
  if (length <= 0 || length > MaxMessageBytes)
    throw WireError("The stated length is out of range.");

  const MessageView block = payload->subspan(lengthBytes);
  scratch.resize(static_cast<std::size_t>(length));
  const int written = LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()),
                                          reinterpret_cast<char*>(scratch.data()),
                                          static_cast<int>(block.size()), static_cast<int>(length));
  if (written != length) throw WireError("The LZ4 block is corrupt.");
  return scratch;
}

}  // namespace quarn
