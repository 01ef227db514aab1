#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/random/guid.h"
#include "core/records/shapes.h"

namespace quarn {

/// Writes records as compact JSON. Saves depend on its output to the byte, which is why it doesn't
/// go through a general library: floats keep their shortest single-precision form.
class JsonWriter {
 public:
  /// Gives a record's "$type"; a writer without one writes none.
  using TypeNamer = std::string (*)(std::string_view recordName);

  explicit JsonWriter(TypeNamer typeNamer = nullptr) : _typeNamer(typeNamer) {}

  template <class T>
  void Write(const T& value) {
    if constexpr (NullableValue<T>) {
      value.IsNull() ? WriteNull() : Write(value.Value());
    } else if constexpr (OptionalValue<T>) {
      value ? Write(*value) : WriteNull();
    } else if constexpr (Record<T>) {
      Open('{');
      if (_typeNamer) WriteMember("$type", _typeNamer(TypeName<T>()));
      ForEachField(value, [&](std::string_view name, auto& field) { WriteMember(name, field); });
      Close('}');
    } else if constexpr (MapValue<T>) {
      Open('{');
      for (const auto& [key, element] : value) WriteMember(key, element);
      Close('}');
    } else if constexpr (ListValue<T>) {
      Open('[');
      for (const auto& element : value) {
        Separate();
        Write(element);
      }
      Close(']');
    } else if constexpr (Enumeration<T>) {
      WriteScalar(ToNumber(value));
    } else {
      WriteScalar(value);
    }
  }

  std::string Take() { return std::move(_text); }

 private:
  template <class T>
  void WriteMember(std::string_view name, const T& value) {
    Separate();
    WriteScalar(name);
    _text += ':';
    Write(value);
  }

  void Open(char bracket);
  void Separate();
  void Close(char bracket);

  void WriteNull();
  void WriteScalar(bool value);
  void WriteScalar(int value);
  void WriteScalar(std::int64_t value);
  void WriteScalar(float value);
  void WriteScalar(const Guid& value);
  void WriteScalar(std::string_view value);

  TypeNamer _typeNamer;
  std::string _text;
  bool _isFirst = true;  // nothing is written yet in the innermost object or array
};

template <class T>
std::string ToJson(const T& value, JsonWriter::TypeNamer typeNamer = nullptr) {
  JsonWriter writer(typeNamer);
  writer.Write(value);
  return writer.Take();
}

}  // namespace quarn
