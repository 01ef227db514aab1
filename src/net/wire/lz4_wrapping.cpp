#include "net/wire/lz4_wrapping.h"

#include <lz4.h>

#include "net/wire/wire_reader.h"
#include "net/wire/wire_writer.h"

namespace quarn {
namespace {

constexpr std::int8_t Lz4ExtensionType = 99;
constexpr int MinWrappedBytes = 64;
constexpr int LengthBytes = 5;

}  // namespace

Message Wrap(Message plain) {
  if (plain.size() > MaxMessageBytes) throw WireError("The message is too long.");
  const auto length = static_cast<int>(plain.size());
  if (length < MinWrappedBytes) return plain;

  Message block(LZ4_compressBound(length));
  block.resize(LZ4_compress_default(reinterpret_cast<const char*>(plain.data()),
                                    reinterpret_cast<char*>(block.data()), length,
                                    static_cast<int>(block.size())));
  WireWriter writer;
  writer.WriteExtensionHeader(LengthBytes + block.size(), Lz4ExtensionType);
  writer.WriteFullInt(length);
  writer.WriteRaw(block);
  return writer.Take();
}

Message Unwrap(MessageView message) {
  const std::optional payload = WireReader(message).TryReadExtension(Lz4ExtensionType);
  if (!payload) return {message.begin(), message.end()};

  WireReader header(*payload);
  const int length = header.ReadInt();
  if (length <= 0 || length > MaxMessageBytes)
    throw WireError("The stated length is out of range.");

  const MessageView block = payload->subspan(header.Size());
  Message plain(length);
  const int written = LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()),
                                          reinterpret_cast<char*>(plain.data()),
                                          static_cast<int>(block.size()), length);
  if (written != length) throw WireError("The LZ4 block is corrupt.");
  return plain;
}

}  // namespace quarn
