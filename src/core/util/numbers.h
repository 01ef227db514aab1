#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Arithmetic that is defined for every input: records from a peer or a save can hold any number.

namespace quarn {

inline constexpr int IntMax = std::numeric_limits<int>::max();
inline constexpr int IntMin = std::numeric_limits<int>::min();

constexpr int Saturate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, IntMin, IntMax));
}

constexpr int SaturatingAdd(int a, int b) {
  return Saturate(std::int64_t{a} + b);
}
constexpr int SaturatingSub(int a, int b) {
  return Saturate(std::int64_t{a} - b);
}
constexpr int SaturatingMul(int a, int b) {
  return Saturate(std::int64_t{a} * b);
}

/// Towards zero, saturating; NaN gives 0.
inline int TruncateToInt(double value) {
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, IntMin, IntMax));
}

/// To the nearest, halves to even, saturating; NaN gives 0.
inline int RoundToInt(double value) {
  return TruncateToInt(std::nearbyint(value));
}

}  // namespace quarn
