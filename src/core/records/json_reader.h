#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "core/random/guid.h"
#include "core/records/shapes.h"

// Heavy to compile: include this in sources only.

namespace quarn {

/// Text that isn't JSON, or JSON that doesn't fit its record. The message leads to the member.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// How deep arrays and objects may nest in any JSON text the game reads, as on the wire: deeper is
/// no file of ours, and is refused before anything walks it.
inline constexpr int MaxJsonDepth = 64;

enum class JsonDialect {
  /// Names match in any letter case, unknown members are ignored and missing ones stay empty.
  Save,
  /// Records carry "$type" and may stand for each other by "$id" and "$ref", a reference coming
  /// after the object it names. People write these files, so an unknown member or a missing inner
  /// record is an error.
  GameData,
};

/// Fills records from one JSON text, by their field lists. Throws `JsonError`.
class JsonReader {
 public:
  JsonReader(std::string_view text, JsonDialect dialect);

  template <class T>
  T Read() const {
    T value{};
    Read(_root, value);
    return value;
  }

 private:
  using Node = nlohmann::ordered_json;

  template <class T>
  void Read(const Node& written, T& value) const {
    const Node& node = Resolve(written);
    if constexpr (NullableValue<T>) {
      if (!node.is_null()) Read(node, value.Emplace());
    } else if constexpr (OptionalValue<T>) {
      if (!node.is_null()) Read(node, value.emplace());
    } else if constexpr (Record<T>) {
      ReadRecord(node, value);
    } else if constexpr (MapValue<T>) {
      if (!node.is_null()) ReadMap(node, value);
    } else if constexpr (ListValue<T>) {
      if (!node.is_null()) ReadList(node, value);
    } else if constexpr (Enumeration<T>) {
      value = ToEnum<T>(node.is_string() ? node.get<std::string>() : node.dump());
    } else {
      ReadScalar(node, value);
    }
  }

  template <class T>
  void ReadRecord(const Node& node, T& record) const {
    Expect(node.is_object(), "an object", node);
    if (_dialect == JsonDialect::GameData) CheckShape(node, TypeName<T>(), T::FieldNames);

    ForEachField(record, [&]<class Field>(std::string_view name, Field& field) {
      if (const Node* member = FindMember(node, name)) {
        Within([&] { return std::string(name); }, [&] { Read(*member, field); });
      } else if (Record<Field> && _dialect == JsonDialect::GameData) {
        throw JsonError(std::string(name) + ": missing");
      }
    });
  }

  template <class T>
  void ReadMap(const Node& node, T& map) const {
    Expect(node.is_object(), "an object", node);
    for (const auto& entry : node.get_ref<const Node::object_t&>()) {
      if (IsMetadata(entry.first)) continue;
      Within([&] { return entry.first; },
             [&] { Read(entry.second, map[ToKey<typename T::key_type>(entry.first)]); });
    }
  }

  template <class T>
  void ReadList(const Node& node, T& list) const {
    Expect(node.is_array(), "an array", node);
    list.resize(node.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      Within([&] { return DescribeElement(node, i); }, [&] { Read(node[i], list[i]); });
    }
  }

  template <class Key>
  static Key ToKey(const std::string& text) {
    if constexpr (Enumeration<Key>) {
      return ToEnum<Key>(text);
    } else if constexpr (std::same_as<Key, int>) {
      if (const auto number = ParseInt(text)) return *number;
      throw JsonError("the key isn't a whole number");
    } else {
      return text;
    }
  }

  /// From a constant's name or its number.
  template <class Enum>
  static Enum ToEnum(const std::string& text) {
    if (const auto named = ParseEnum<Enum>(text)) return *named;
    if (const auto number = ParseInt(text); number && IsDefined(Enum{*number}))
      return Enum{*number};
    throw JsonError(text + " is no " + std::string(TypeName<Enum>()));
  }

  /// Runs `read`, putting the place's name before any error.
  static void Within(auto nameOfPlace, auto read) {
    try {
      read();
    } catch (const JsonError& error) {
      throw JsonError(nameOfPlace() + ": " + error.what());
    }
  }

  void CheckNesting();
  void Visit(const Node& node);
  const Node& Resolve(const Node& node) const;
  const Node* FindMember(const Node& object, std::string_view name) const;
  bool IsMetadata(std::string_view name) const;

  void CheckShape(const Node& object, std::string_view typeName,
                  std::span<const std::string_view> fieldNames) const;
  static void Expect(bool isMet, std::string_view kind, const Node& node);
  static std::string DescribeElement(const Node& array, std::size_t index);
  static std::optional<int> ParseInt(std::string_view text);

  static void ReadScalar(const Node& node, bool& value);
  static void ReadScalar(const Node& node, int& value);
  static void ReadScalar(const Node& node, std::int64_t& value);
  static void ReadScalar(const Node& node, float& value);
  static void ReadScalar(const Node& node, std::string& value);
  static void ReadScalar(const Node& node, Guid& value);

  JsonDialect _dialect;
  Node _root;
  std::unordered_map<std::string_view, const Node*> _objectsById;
  std::unordered_set<const Node*> _earlyReferences;  // each "$ref" whose object comes after it
};

template <class T>
T FromJson(std::string_view text, JsonDialect dialect) {
  return JsonReader(text, dialect).Read<T>();
}

}  // namespace quarn
