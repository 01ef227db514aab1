#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace quarn {

using Message = std::vector<std::uint8_t>;
using MessageView = std::span<const std::uint8_t>;

/// The most that a message may hold once it is unwrapped.
inline constexpr int MaxMessageBytes = 1 << 20;

/// How deep arrays and maps may nest. The deepest record takes 6.
inline constexpr int MaxMessageDepth = 64;

/// A message that can't be written, or isn't one.
class WireError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace quarn
