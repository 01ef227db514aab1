#pragma once

#include <string>
#include <string_view>

namespace quarn {

/// Channels in [0, 1]; white unless told otherwise.
struct Color {
  float R = 1;
  float G = 1;
  float B = 1;
  float A = 1;

  bool operator==(const Color&) const = default;
};

/// Reads "RRGGBB" or "RRGGBBAA", with or without a "#"; an empty text is white. Throws
/// `std::out_of_range` when it is too short and `std::invalid_argument` when it isn't hexadecimal.
Color HexToColor(std::string_view hex);

/// "RRGGBBAA", in upper case.
std::string ColorToHex(const Color& color);

}  // namespace quarn
