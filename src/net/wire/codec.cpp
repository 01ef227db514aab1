#include "net/wire/codec.h"

#include <algorithm>
#include <sstream>

#include <msgpack.hpp>

#include "net/wire/lz4_wrapping.h"
#include "net/wire/wire_reader.h"
#include "net/wire/wire_writer.h"

namespace quarn {
namespace {

constexpr std::size_t MaxDumpLength = 512;

/// The most memory kept from one message to the next for unwrapping.
constexpr std::size_t KeptScratchBytes = 64 * 1024;

/// A number written for a byte of an integer takes five bytes at most, a float from one byte.
constexpr std::size_t MostBytesOfOneNumber = 5;

template <class Data>
RpcCommandData ReadRecord(WireReader& reader) {
  Data record;
  reader.ReadBody(record);
  return record;
}

constexpr auto ReadersByKey = []<class... Records>(RecordList<Records...>) {
  return std::array{&ReadRecord<Records>...};
}(Catalogue{});

/// The plain bytes of a record's message, as `Encode` writes them before wrapping.
Message WritePlain(const RpcCommandData& record) {
  Message bytes;
  WireWriter writer(bytes);
  writer.WriteArrayHeader(2);
  writer.WriteFullInt(record.Key());
  record.Visit([&](const auto& data) { writer.WriteBody(data); });
  bytes.resize(writer.Written().size());
  return bytes;
}

/// The longest that a record written with every member left as it was made may take: a body, or a
/// record inside another.
template <class T>
void FindLongestDefault(std::size_t& longest) {
  if constexpr (NullableValue<T>) {
    FindLongestDefault<typename T::Plain>(longest);
  } else if constexpr (Record<T>) {
    Message bytes;
    WireWriter writer(bytes);
    writer.Write(T{});
    writer.WriteBody(T{});
    longest = std::max(longest, writer.Written().size());
    T record{};
    ForEachField(
        record, [&]<class Field>(std::string_view, Field&) { FindLongestDefault<Field>(longest); });
  } else if constexpr (MapValue<T>) {
    FindLongestDefault<typename T::mapped_type>(longest);
  } else if constexpr (ListValue<T>) {
    FindLongestDefault<typename T::value_type>(longest);
  }
}

/// How many bytes a record's message may take once decoded and written again, for each byte that
/// it came in. Each byte read gives one value at most: a number, a string's byte (three, as
/// U+FFFD), or a record whose members then come from the bytes after it or as they were made.
std::size_t MostGrowth() {
  static const std::size_t growth = [] {
    std::size_t longest = MostBytesOfOneNumber;
    [&]<class... Records>(RecordList<Records...>) {
      (FindLongestDefault<Records>(longest), ...);
    }(Catalogue{});
    return longest;
  }();
  return growth;
}

}  // namespace

Message Encode(const RpcCommandData& record, Lz4Wrapper& wrapper) {
  WireWriter writer(wrapper.Scratch());
  if (record.Key() < WireKeyCount) {
    writer.WriteArrayHeader(2);
    writer.WriteFullInt(record.Key());
    record.Visit([&](const auto& data) { writer.WriteBody(data); });
  } else {
    writer.WriteNil();
  }
  return wrapper.Wrap(writer.Written());
}

std::optional<RpcCommandData> Decode(MessageView message) {
  thread_local Message kept;
  if (kept.capacity() > KeptScratchBytes) Message().swap(kept);  // what a long one left
  const MessageView plain = Unwrap(message, kept);

  WireReader reader(plain);
  if (reader.TryReadNil()) return std::nullopt;
  if (reader.ReadArrayHeader() != 2) {
    throw WireError(
        "Invalid Union data was detected. "
        "Type:global::Quarn.RpcCommands.Models.Commands.Common.RpcCommandDataBase");
  }
  // Wide, so that a key of any size is unknown rather than malformed.
  const std::int64_t key = reader.ReadWideInt();
  if (key < 0 || key >= WireKeyCount) {
    reader.Skip();  // an unknown record must still be a whole value
    return std::nullopt;
  }
  if (reader.TryReadNil()) return std::nullopt;
  RpcCommandData record = ReadersByKey[static_cast<std::size_t>(key)](reader);

  // What decodes can be sent on: a record that would be too long to encode again is refused here,
  // as one too long to read is. Only a long message can grow that far, so only such is measured.
  if (plain.size() * MostGrowth() > MaxMessageBytes && WritePlain(record).size() > MaxMessageBytes)
    throw WireError("The message is too long once decoded.");
  return record;
}

std::string DumpAsJson(MessageView message) {
  const Message plain = Unwrap(message);
  std::ostringstream json;
  json << *msgpack::unpack(reinterpret_cast<const char*>(plain.data()), plain.size());
  return json.str().substr(0, MaxDumpLength);
}

}  // namespace quarn
