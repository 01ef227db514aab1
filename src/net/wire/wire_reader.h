#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/random/guid.h"
#include "core/records/shapes.h"
#include "net/wire/message.h"

namespace quarn {

/// Fills records from one MessagePack value, by their field lists, in one pass over its bytes.
/// Throws `WireError`.
///
/// Every count is held against the bytes still unread before anything is made from it: each
/// element takes one byte at least, so a short message can't ask for a long list.
class WireReader {
 public:
  /// Reads the value that the bytes start with. They must outlive the reader.
  explicit WireReader(MessageView bytes);

  /// A command record: a map from its members' names, in any order. Unknown names are skipped.
  template <Record T>
  void ReadBody(T& record) {
    const std::uint32_t count = OpenMap();
    // Writers mostly keep the order of the list, so each name is first tried against the member
    // after the last one found.
    std::size_t expected = 0;
    for (std::uint32_t left = count; left > 0; --left) {
      const std::string_view key = TryReadNil() ? "" : ReadName();
      bool isKnown = false;
      std::size_t index = 0;
      ForEachField(record, [&](std::string_view name, auto& field) {
        if (!isKnown && index++ == expected && name == key) isKnown = true, Read(field);
      });
      if (!isKnown) {
        index = 0;
        ForEachField(record, [&](std::string_view name, auto& field) {
          ++index;
          if (!isKnown && name == key) isKnown = true, expected = index, Read(field);
        });
      } else {
        ++expected;
      }
      if (!isKnown) Skip();
    }
    Close();
  }

  /// A member. A record inside another is an array, which may be too short or too long.
  template <class T>
  void Read(T& value) {
    if constexpr (NullableValue<T>) {
      value = {};
      if (!TryReadNil()) Read(value.Emplace());
    } else if constexpr (Record<T>) {
      std::uint32_t left = OpenArray();
      ForEachField(value, [&](std::string_view, auto& field) {
        if (left > 0) --left, Read(field);
      });
      for (; left > 0; --left) Skip();
      Close();
    } else if constexpr (MapValue<T>) {
      for (std::uint32_t left = OpenMap(); left > 0; --left) {
        std::string key;
        Read(key);
        Read(value[key]);
      }
      Close();
    } else if constexpr (ListValue<T>) {
      value.resize(OpenArray());
      for (auto& element : value) Read(element);
      Close();
    } else if constexpr (Enumeration<T>) {
      value = static_cast<T>(ReadInt());
    } else {
      ReadScalar(value);
    }
  }

  bool TryReadNil() {
    if (Peek() != 0xc0) return false;
    ++_at;
    return true;
  }

  /// The count of an array, whose elements are read one by one after it.
  std::uint32_t ReadArrayHeader() { return OpenArray(); }
  int ReadInt();

  /// Any integer; one past 64 signed bits reads as -1.
  std::int64_t ReadWideInt();

  /// Passes over a value with all that it holds, as strictly as it would be read.
  void Skip();

 private:
  enum class Container : std::uint8_t { Array, Map };

  std::uint8_t Peek() const {
    if (_at == _end) FailCutShort();
    return *_at;
  }

  /// `size` bytes from here, which must be there.
  const std::uint8_t* Take(std::size_t size) {
    if (static_cast<std::size_t>(_end - _at) < size) FailCutShort();
    const std::uint8_t* taken = _at;
    _at += size;
    return taken;
  }

  /// Big-endian, `size` bytes.
  std::uint64_t TakeNumber(std::size_t size) {
    const std::uint8_t* bytes = Take(size);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value = value << 8 | bytes[i];
    return value;
  }

  /// The count of an array or a map that starts here; fails for anything else.
  std::uint32_t ReadContainer(Container container);

  /// A count held against the bytes left, each element taking `bytesEach` at least.
  std::uint32_t Count(std::uint32_t count, std::size_t bytesEach) const {
    if (static_cast<std::size_t>(_end - _at) / bytesEach < count) FailCutShort();
    return count;
  }

  std::uint32_t OpenArray() { return Open(Count(ReadContainer(Container::Array), 1)); }
  std::uint32_t OpenMap() { return Open(Count(ReadContainer(Container::Map), 2)); }

  std::uint32_t Open(std::uint32_t count) {
    if (++_depth > MaxMessageDepth) FailTooDeep();
    return count;
  }

  void Close() { --_depth; }

  /// The bytes of a string, or nothing for another value, which is left unread.
  bool TryReadText(std::string_view& text);
  std::string_view ReadName();

  [[noreturn]] static void FailCutShort();
  [[noreturn]] static void FailTooDeep();
  [[noreturn]] static void FailExpecting(const char* expected);

  void ReadScalar(bool& value);
  void ReadScalar(int& value) { value = ReadInt(); }
  void ReadScalar(std::int64_t& value);
  void ReadScalar(float& value);
  void ReadScalar(std::string& value);
  void ReadScalar(Guid& value);

  /// An integer of any form, with whether it is one past 64 signed bits; nothing is read from a
  /// value that isn't one.
  bool TryReadInteger(std::int64_t& value, bool& isHuge);

  const std::uint8_t* _at;
  const std::uint8_t* _end;
  int _depth = 0;
};

}  // namespace quarn
