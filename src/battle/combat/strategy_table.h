#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace quarn {

/// A family of strategies laid out by the enumeration that picks them; a value without one is null.
/// Two for one value are a mistake of composition, and throw `std::logic_error`.
template <std::size_t Size, class Enum, class Strategy, std::size_t Count>
std::array<Strategy, Size> MakeStrategyTable(const std::pair<Enum, Strategy> (&strategies)[Count],
                                             const char* family) {
  std::array<Strategy, Size> table{};
  for (const auto& [key, strategy] : strategies) {
    auto& slot = table.at(static_cast<std::size_t>(key));
    if (slot) throw std::logic_error(std::string("Two strategies for one value among ") + family);
    slot = strategy;
  }
  return table;
}

/// The strategy for `key`; null for a value out of the table.
template <class Strategy, std::size_t Size, class Enum>
Strategy StrategyFor(const std::array<Strategy, Size>& table, Enum key) {
  const auto index = static_cast<std::size_t>(key);
  return index < Size ? table[index] : nullptr;
}

}  // namespace quarn
