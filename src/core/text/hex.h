#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

/// Two lower-case digits for each byte.
std::string ToHex(std::span<const std::uint8_t> bytes);

/// Reads pairs of digits, with or without white space between the pairs.
std::optional<std::vector<std::uint8_t>> ParseHex(std::string_view text);

}  // namespace quarn
