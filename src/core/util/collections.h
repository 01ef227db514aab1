#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

namespace quarn {

/// Lets a map keyed by strings be searched with a view.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

/// A map that iterates in insertion order, which saves, the wire and random picks all observe.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<
    Key, Value, std::conditional_t<std::is_same_v<Key, std::string>, StringHash, std::hash<Key>>,
    std::equal_to<>, std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>>;

/// A set of values kept in one block, searched by hash: adding one allocates nothing of its own,
/// where a node set allocates for each. Its order means nothing once `unordered_erase`, which fills
/// the hole with the last value, has taken one out.
template <class Value>
using FlatSet = tsl::ordered_set<Value, std::hash<Value>, std::equal_to<>, std::allocator<Value>,
                                 std::vector<Value>>;

/// The value under `key`, or null. Valid until the map next changes.
///
/// An ordered map of a handful of entries, such as a tower's characteristics, is searched in order:
/// comparing a few keys costs less than hashing one, and as keys are unique it finds the same
/// entry.
template <class Map, class Key>
auto* Find(Map& map, const Key& key) {
  if constexpr (requires { map.values_container(); }) {
    constexpr std::size_t FewEntries = 8;
    if (map.size() <= FewEntries) {
      using Found = decltype(&map.begin().value());
      for (auto entry = map.begin(); entry != map.end(); ++entry) {
        if (entry->first == key) return Found{&entry.value()};
      }
      return Found{nullptr};
    }
  }
  auto entry = map.find(key);
  if constexpr (requires { entry.value(); }) {
    return entry == map.end() ? nullptr : &entry.value();
  } else {
    return entry == map.end() ? nullptr : &entry->second;
  }
}

/// The value under `key`, or `fallback`.
template <class Map, class Key>
typename Map::mapped_type TryGet(const Map& map, const Key& key,
                                 typename Map::mapped_type fallback = {}) {
  const auto* value = Find(map, key);
  return value ? *value : fallback;
}

/// The first element whose `member` equals `value`, or null.
template <class Range, class Member, class Value>
auto* FindBy(Range& range, Member member, const Value& value) {
  auto found = std::find_if(std::begin(range), std::end(range), [&](const auto& element) {
    return std::invoke(member, element) == value;
  });
  return found == std::end(range) ? nullptr : &*found;
}

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
  return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

/// The size as the `int` that draws and game data count in.
template <class Range>
int Count(const Range& range) {
  return static_cast<int>(std::size(range));
}

/// The element at `index`, or null when there is none.
template <class Range>
auto* ElementAt(Range& range, int index) {
  return index >= 0 && index < Count(range) ? &range[index] : nullptr;
}

}  // namespace quarn
