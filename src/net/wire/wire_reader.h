#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/random/guid.h"
#include "core/records/shapes.h"
#include "net/wire/message.h"

namespace quarn {

/// Fills records from one MessagePack value, by their field lists. Throws `WireError`.
///
/// The value is taken apart into tokens first, so that every count is known to be backed by real
/// bytes before anything is made from it.
class WireReader {
 public:
  /// Reads the value that the bytes start with. They must outlive the reader.
  explicit WireReader(MessageView bytes);

  /// A command record: a map from its members' names, in any order. Unknown names are skipped.
  template <Record T>
  void ReadBody(T& record) {
    for (auto left = Next<Map>("a map").Count; left > 0; --left) {
      const std::string_view key = TryReadNil() ? "" : Next<Text>("a name").Bytes;
      bool isKnown = false;
      ForEachField(record, [&](std::string_view name, auto& field) {
        if (isKnown || name != key) return;
        isKnown = true;
        Read(field);
      });
      if (!isKnown) Skip();
    }
  }

  /// A member. A record inside another is an array, which may be too short or too long.
  template <class T>
  void Read(T& value) {
    if constexpr (NullableValue<T>) {
      value = {};
      if (!TryReadNil()) Read(value.Emplace());
    } else if constexpr (Record<T>) {
      std::int64_t left = ReadArrayHeader();
      ForEachField(value, [&](std::string_view, auto& field) {
        if (left-- > 0) Read(field);
      });
      while (left-- > 0) Skip();
    } else if constexpr (MapValue<T>) {
      for (auto left = Next<Map>("a map").Count; left > 0; --left) {
        std::string key;
        Read(key);
        Read(value[key]);
      }
    } else if constexpr (ListValue<T>) {
      value.resize(ReadArrayHeader());
      for (auto& element : value) Read(element);
    } else if constexpr (Enumeration<T>) {
      value = static_cast<T>(ReadInt());
    } else {
      ReadScalar(value);
    }
  }

  bool TryReadNil() { return TryNext<Nil>(); }
  std::uint32_t ReadArrayHeader() { return Next<Array>("an array").Count; }
  int ReadInt();

  /// Any integer; one past 64 signed bits reads as -1.
  std::int64_t ReadWideInt() {
    return TryNext<std::uint64_t>() ? -1 : Next<std::int64_t>("an integer");
  }

  /// Passes over a value with all that it holds.
  void Skip();

  /// How many bytes the whole value takes.
  std::size_t Size() const { return _size; }

 private:
  class Tokenizer;

  struct Nil {};
  struct Text {
    std::string_view Bytes;
  };
  struct Binary {
    std::string_view Bytes;
  };
  struct Extension {
    std::string_view Bytes;  // the type, then the payload
  };
  struct Array {
    std::uint32_t Count;
  };
  struct Map {
    std::uint32_t Count;
  };
  // An integer is unsigned only when it is too large to be signed.
  using Token = std::variant<Nil, bool, std::int64_t, std::uint64_t, float, Text, Binary, Extension,
                             Array, Map>;

  template <class Kind>
  const Kind* TryNext() {
    const Kind* token = std::get_if<Kind>(&_tokens.at(_next));
    if (token) ++_next;
    return token;
  }

  template <class Kind>
  const Kind& Next(const char* expected) {
    const Kind* token = TryNext<Kind>();
    if (!token) FailExpecting(expected);
    return *token;
  }

  [[noreturn]] static void FailExpecting(const char* expected);

  void ReadScalar(bool& value) { value = Next<bool>("a boolean"); }
  void ReadScalar(int& value) { value = ReadInt(); }
  void ReadScalar(std::int64_t& value) { value = Next<std::int64_t>("an integer"); }
  void ReadScalar(float& value);
  void ReadScalar(std::string& value);
  void ReadScalar(Guid& value);

  std::vector<Token> _tokens;
  std::size_t _next = 0;
  std::size_t _size = 0;
};

}  // namespace quarn
