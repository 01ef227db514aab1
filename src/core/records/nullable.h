#pragma once

#include <concepts>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace quarn {

/// A string, list or record that saves and the wire may hold as null.
///
/// Null reads as the empty `T`, so code that doesn't care about the difference uses it as a plain
/// `T` and can't dereference nothing. It is null until it is given a value, or filled in place.
template <class T>
class Nullable : public T {
 public:
  using Plain = T;

  Nullable() = default;
  Nullable(T value) : T(std::move(value)), _isGiven(true) {}
  Nullable(const char* text)
    requires std::same_as<T, std::string>
      : T(text), _isGiven(true) {}

  bool IsNull() const { return !_isGiven && Value() == T{}; }

  const T& Value() const { return *this; }

  /// Makes it an empty value rather than null, for filling.
  T& Emplace() { return *this = Nullable(T{}); }

  // A template, so that comparing with a plain `T` or a literal is left to `T`.
  template <std::same_as<Nullable> Other>
  bool operator==(const Other& other) const {
    return IsNull() == other.IsNull() && Value() == other.Value();
  }

 private:
  bool _isGiven = false;
};

using NullableString = Nullable<std::string>;

/// A list of strings or records, where the list and each of its elements may be null.
template <class T>
using NullableList = Nullable<std::vector<Nullable<T>>>;

template <class T>
NullableList<T> ToNullableList(const std::vector<T>& elements) {
  return std::vector<Nullable<T>>(elements.begin(), elements.end());
}

template <class T>
concept NullableValue = std::same_as<T, Nullable<typename T::Plain>>;

}  // namespace quarn

template <>
struct fmt::formatter<quarn::NullableString> : fmt::formatter<fmt::string_view> {};
