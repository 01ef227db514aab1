#pragma once

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include <msgpack/pack.hpp>

#include "core/records/shapes.h"
#include "core/util/pinned.h"
#include "net/wire/guid_order.h"
#include "net/wire/message.h"

namespace quarn {

/// Writes records as MessagePack, by their field lists, into bytes that it is lent: they are
/// overwritten from the start, and keep their room for the next writer.
class WireWriter : Pinned {
 public:
  explicit WireWriter(Message& bytes) : _buffer{bytes} {
    if (bytes.size() < UsualBytes) bytes.resize(UsualBytes);
  }

  /// A command record: a map from its members' names.
  template <Record T>
  void WriteBody(const T& record) {
    _packer.pack_map(FieldCount<T>());
    ForEachField(record, [this](std::string_view name, const auto& field) {
      WriteScalar(name);
      Write(field);
    });
  }

  /// A member. A record inside another is an array, without names.
  template <class T>
  void Write(const T& value) {
    if constexpr (NullableValue<T>) {
      value.IsNull() ? WriteNil() : Write(value.Value());
    } else if constexpr (Record<T>) {
      WriteArrayHeader(FieldCount<T>());
      ForEachField(value, [&](std::string_view, const auto& field) { Write(field); });
    } else if constexpr (MapValue<T>) {
      _packer.pack_map(Length(value));
      for (const auto& [key, element] : value) {
        Write(key);
        Write(element);
      }
    } else if constexpr (ListValue<T>) {
      WriteArrayHeader(Length(value));
      for (const auto& element : value) Write(element);
    } else if constexpr (Enumeration<T>) {
      WriteScalar(ToNumber(value));
    } else {
      WriteScalar(value);
    }
  }

  void WriteNil() { _packer.pack_nil(); }
  void WriteArrayHeader(std::uint32_t count) { _packer.pack_array(count); }
  void WriteExtensionHeader(std::size_t size, std::int8_t type) { _packer.pack_ext(size, type); }

  /// In five bytes, however small it is.
  void WriteFullInt(int value) { _packer.pack_fix_int32(value); }

  void WriteRaw(MessageView bytes) {
    _buffer.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }

  /// What has been written so far, valid until the next write.
  MessageView Written() const { return {_buffer.Bytes.data(), _buffer.Used}; }

 private:
  static constexpr std::size_t UsualBytes = 384;

  /// What the packer writes to: many small pieces, so it grows by doubling and is never filled
  /// with zeros piece by piece.
  struct Buffer {
    void write(const char* data, std::size_t size) {
      if (Used + size > Bytes.size()) Bytes.resize(std::max(2 * Bytes.size(), Used + size));
      std::memcpy(Bytes.data() + Used, data, size);
      Used += size;
    }

    Message& Bytes;
    std::size_t Used = 0;
  };

  static std::uint32_t Length(const auto& value) {
    return static_cast<std::uint32_t>(value.size());
  }

  void WriteScalar(bool value) { value ? _packer.pack_true() : _packer.pack_false(); }
  void WriteScalar(int value) { _packer.pack_int32(value); }
  void WriteScalar(std::int64_t value) { _packer.pack_int64(value); }

  void WriteScalar(std::string_view text) {
    _packer.pack_str(Length(text)).pack_str_body(text.data(), Length(text));
  }

  void WriteScalar(const Guid& guid) {
    _packer.pack_bin(Length(guid.Bytes));
    WriteRaw(SwapByteOrder(guid).Bytes);
  }

  /// By hand, since the packer would write a whole number as an integer.
  void WriteScalar(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const std::uint8_t bytes[] = {
        0xca, static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
        static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)};
    WriteRaw(bytes);
  }

  Buffer _buffer;
  msgpack::packer<Buffer> _packer{_buffer};
};

}  // namespace quarn
