/*
 * Converts colours between hex text and float channels, where each pair of digits counts 255ths.
 */
#include "core/text/colors.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>

#include <fmt/core.h>

#include "core/util/numbers.h"

namespace quarn {
namespace {

float ReadChannel(std::string_view hex, std::size_t channel) {
  const char* digits = hex.data() + 2 * channel;
  std::uint8_t value = 0;
  // Both digits must be read: "1g" stops after one, and throws.
  if (std::from_chars(digits, digits + 2, value, 16).ptr != digits + 2) {
    throw std::invalid_argument(fmt::format("The colour '{}' is not hexadecimal", hex));
  }
  return static_cast<float>(value) / 255;
}

int ToByte(float channel) {
  // Rounding brings a parsed channel back to its byte: "80" is 128/255, and 128 again here. Values
  // outside [0, 1] are clamped.
  return std::clamp(RoundToInt(channel * 255), 0, 255);
}

}  // namespace

Color HexToColor(std::string_view hex) {
  if (hex.empty()) return {};
  if (hex.starts_with('#')) hex.remove_prefix(1);
  // ReadChannel doesn't check the length, so this must come before it.
  if (hex.size() < 6) throw std::out_of_range(fmt::format("The colour '{}' is too short", hex));
  return {ReadChannel(hex, 0), ReadChannel(hex, 1), ReadChannel(hex, 2),
          hex.size() == 8 ? ReadChannel(hex, 3) : 1};
}

std::string ColorToHex(const Color& color) {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(color.R), ToByte(color.G), ToByte(color.B),
                     ToByte(color.A));
}

}  // namespace quarn
