/*
 * Turns bytes into hex digits and back; malformed text gives nullopt, and empty text gives no
 * bytes.
 */
#include "core/text/hex.h"

#include <charconv>

#include <fmt/format.h>

namespace quarn {

std::string ToHex(std::span<const std::uint8_t> bytes) {
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::optional<std::vector<std::uint8_t>> ParseHex(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t at = 0; (at = text.find_first_not_of(" \t\r\n", at)) != text.npos; at += 2) {
    const std::string_view pair = text.substr(at, 2);
    const auto read = std::from_chars(pair.begin(), pair.end(), bytes.emplace_back(), 16);
    // A lone last digit, "1g" or a pair split by a space reads only one character.
    if (read.ptr - pair.begin() != 2) return std::nullopt;
  }
  return bytes;
}

}  // namespace quarn
