#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

/// Makes an enumeration a set of bits, with `|`, `&` and `SharesBit`.
// The argument is a type name, which can't stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define QUARN_FLAGS(Enum)                                                  \
  constexpr Enum operator|(Enum a, Enum b) {                               \
    return static_cast<Enum>(::quarn::ToNumber(a) | ::quarn::ToNumber(b)); \
  }                                                                        \
  constexpr Enum operator&(Enum a, Enum b) {                               \
    return static_cast<Enum>(::quarn::ToNumber(a) & ::quarn::ToNumber(b)); \
  }                                                                        \
  constexpr bool SharesBit(Enum a, Enum b) {                               \
    return (a & b) != Enum{};                                              \
  }
// NOLINTEND(bugprone-macro-parentheses)

namespace quarn {

template <class T>
concept Enumeration = std::is_enum_v<T>;

constexpr int ToNumber(Enumeration auto value) {
  return static_cast<int>(value);
}

namespace detail {

/// The unqualified name of the one template argument in a compiler's function signature.
constexpr std::string_view ArgumentName(std::string_view signature) {
  signature.remove_prefix(signature.find("= ") + 2);
  signature = signature.substr(0, signature.find_first_of(";]"));
  if (signature.starts_with('(')) return {};  // "(Enum)7": a number without a constant
  return signature.substr(signature.rfind(':') + 1);
}

template <auto Value>
constexpr std::string_view ConstantName() {
  return ArgumentName(__PRETTY_FUNCTION__);
}

/// Constants are known by name from 0 up to here.
inline constexpr int NamedConstants = 48;

template <class Enum, int... Numbers>
constexpr auto ListNames(std::integer_sequence<int, Numbers...>) {
  return std::array{ConstantName<static_cast<Enum>(Numbers)>()...};
}

template <class Enum>
inline constexpr auto Names = ListNames<Enum>(std::make_integer_sequence<int, NamedConstants>{});

}  // namespace detail

/// A type's name without its namespace.
template <class T>
constexpr std::string_view TypeName() {
  return detail::ArgumentName(__PRETTY_FUNCTION__);
}

/// The constant's name; empty for a number that names none.
template <Enumeration Enum>
constexpr std::string_view EnumName(Enum value) {
  const int number = ToNumber(value);
  return number >= 0 && number < detail::NamedConstants ? detail::Names<Enum>[number] : "";
}

/// Whether a value from outside is one of the enumeration's constants.
constexpr bool IsDefined(Enumeration auto value) {
  return !EnumName(value).empty();
}

template <Enumeration Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
  for (int number = 0; number < detail::NamedConstants && !name.empty(); ++number) {
    if (detail::Names<Enum>[number] == name) return static_cast<Enum>(number);
  }
  return std::nullopt;
}

}  // namespace quarn
