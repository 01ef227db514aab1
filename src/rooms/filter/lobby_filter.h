#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/protocol/messages.h"

namespace quarn {

/// How a filter compares a property with its number: =, >= or <=.
enum class FilterOp : std::uint8_t { Equal, AtLeast, AtMost };

/// One test of a room property against a number.
struct FilterComparison {
  std::string Key;
  FilterOp Op = FilterOp::Equal;
  std::int64_t Value = 0;

  bool operator==(const FilterComparison&) const = default;
};

/// A random search's filter: chains tried in order, each a conjunction of comparisons. It is
/// data, parsed from exactly `KEY op INTEGER [AND ...] [; ...]` with op one of = >= <=.
struct LobbyFilter {
  static constexpr std::size_t MaxChains = 8;
  static constexpr std::size_t MaxComparisons = 16;  // per chain

  std::vector<std::vector<FilterComparison>> Chains;

  /// An empty text is one empty chain, which every room matches.
  static std::optional<LobbyFilter> Parse(std::string_view text, std::string& fault);

  /// A property the room lacks fails every comparison on it.
  static bool Matches(const std::vector<FilterComparison>& chain,
                      const std::vector<RoomProperty>& properties);
};

}  // namespace quarn
