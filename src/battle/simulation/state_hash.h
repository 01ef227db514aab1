#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "core/records/fields.h"
#include "core/records/nullable.h"
#include "core/util/collections.h"
#include "data/match/match_context.h"

namespace quarn {
namespace detail {

template <class T>
constexpr bool IsPointer = std::is_pointer_v<T>;
template <class T>
constexpr bool IsPointer<std::shared_ptr<T>> = true;
template <class T>
constexpr bool IsOptional = false;
template <class T>
constexpr bool IsOptional<std::optional<T>> = true;
template <class T>
constexpr bool IsUnorderedSet = false;
template <class T>
constexpr bool IsUnorderedSet<std::unordered_set<T>> = true;
template <class T>
constexpr bool IsUnorderedSet<FlatSet<T>> = true;

}  // namespace detail

/// A 64-bit FNV-1a digest of values, walked over their field lists. Two states with equal digests
/// are equal in every listed member, so a model is hashed whole once its list is.
class StateHasher {
 public:
  std::uint64_t Digest() const { return _digest; }

  template <class T>
  void Add(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      Add(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::floating_point<T>) {
      // By bits: the same battle gives the same floats on every build.
      if constexpr (sizeof(T) == 4)
        Bytes(std::bit_cast<std::uint32_t>(value));
      else
        Bytes(std::bit_cast<std::uint64_t>(value));
    } else if constexpr (std::integral<T>) {
      Bytes(static_cast<std::uint64_t>(value));
    } else if constexpr (NullableValue<T>) {
      Add(value.IsNull());
      Add(value.Value());
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
      Text(value);
    } else if constexpr (std::same_as<T, Guid>) {
      for (const std::uint8_t byte : value.Bytes) Byte(byte);
    } else if constexpr (std::same_as<T, RandomService>) {
      // Where it stands shows in what it would draw next; a copy draws, so the board's doesn't.
      RandomService copy = value;
      Add(copy.NextInt());
    } else if constexpr (requires { value.Value(); }) {
      Add(value.Value());  // an observable value
    } else if constexpr (Record<T>) {
      ForEachField(value, [&](std::string_view, const auto& field) { Add(field); });
    } else if constexpr (detail::IsPointer<T>) {
      Add(value != nullptr);
      if (!value) return;
      // A game-data record, by its id: the tables don't change in a battle.
      if constexpr (requires { value->Id; })
        Text(value->Id);
      else
        Add(*value);
    } else if constexpr (detail::IsOptional<T>) {
      Add(value.has_value());
      if (value) Add(*value);
    } else if constexpr (detail::IsUnorderedSet<T>) {
      Unordered(value);
    } else if constexpr (std::ranges::range<T>) {
      Add(std::ranges::size(value));
      for (const auto& element : value) Element(element);
    } else {
      static_assert(sizeof(T) == 0, "StateHasher: a type it doesn't know");
    }
  }

 private:
  // A map's entries are pairs; anything else is itself.
  template <class T>
  void Element(const T& element) {
    if constexpr (requires { element.first, element.second; }) {
      Add(element.first);
      Add(element.second);
    } else {
      Add(element);
    }
  }

  /// Whatever the order the set happens to hold them in.
  template <class Set>
  void Unordered(const Set& set) {
    std::vector<std::uint64_t> digests;
    for (const auto& element : set) {
      StateHasher one;
      one.Add(element);
      digests.push_back(one.Digest());
    }
    std::ranges::sort(digests);
    Add(digests);
  }

  void Text(std::string_view text) {
    Add(text.size());
    for (const char c : text) Byte(static_cast<std::uint8_t>(c));
  }

  void Bytes(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
  }

  void Byte(std::uint8_t byte) {
    _digest ^= byte;
    _digest *= 0x100000001b3;
  }

  std::uint64_t _digest = 0xcbf29ce484222325;
};

/// The whole of a match's state, every board in it included, as one number.
std::uint64_t HashBattleState(const MatchContextProvider& match);

}  // namespace quarn
