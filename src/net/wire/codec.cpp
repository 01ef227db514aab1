#include "net/wire/codec.h"

#include <sstream>

#include <msgpack.hpp>

#include "net/wire/lz4_wrapping.h"
#include "net/wire/wire_reader.h"
#include "net/wire/wire_writer.h"

namespace quarn {
namespace {

constexpr std::size_t MaxDumpLength = 512;

template <class Data>
RpcCommandData ReadRecord(WireReader& reader) {
  Data record;
  reader.ReadBody(record);
  return record;
}

constexpr auto ReadersByKey = []<class... Records>(RecordList<Records...>) {
  return std::array{&ReadRecord<Records>...};
}(Catalogue{});

}  // namespace

Message Encode(const RpcCommandData& record, Lz4Wrapper& wrapper) {
  WireWriter writer;
  if (record.Key() < WireKeyCount) {
    writer.WriteArrayHeader(2);
    writer.WriteFullInt(record.Key());
    record.Visit([&](const auto& data) { writer.WriteBody(data); });
  } else {
    writer.WriteNil();
  }
  return wrapper.Wrap(writer.Take());
}

std::optional<RpcCommandData> Decode(MessageView message) {
  const Message plain = Unwrap(message);
  WireReader reader(plain);
  if (reader.TryReadNil()) return std::nullopt;
  if (reader.ReadArrayHeader() != 2) {
    throw WireError(
        "Invalid Union data was detected. "
        "Type:global::Quarn.RpcCommands.Models.Commands.Common.RpcCommandDataBase");
  }
  // Wide, so that a key of any size is unknown rather than malformed.
  const std::int64_t key = reader.ReadWideInt();
  if (key < 0 || key >= WireKeyCount || reader.TryReadNil()) return std::nullopt;
  return ReadersByKey[static_cast<std::size_t>(key)](reader);
}

std::string DumpAsJson(MessageView message) {
  const Message plain = Unwrap(message);
  std::ostringstream json;
  json << *msgpack::unpack(reinterpret_cast<const char*>(plain.data()), plain.size());
  return json.str().substr(0, MaxDumpLength);
}

}  // namespace quarn
