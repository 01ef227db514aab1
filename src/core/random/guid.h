#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quarn {

/// The identity of a player, a battle object or one invocation. All zero means none.
struct Guid {
  std::array<std::uint8_t, 16> Bytes{};  // in the order of the text form

  /// Reads the text form, in either letter case.
  static std::optional<Guid> Parse(std::string_view text);

  /// Lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
  std::string ToString() const;

  bool IsEmpty() const { return *this == Guid{}; }

  friend bool operator==(const Guid& a, const Guid& b) {
    return std::memcmp(a.Bytes.data(), b.Bytes.data(), sizeof a.Bytes) == 0;
  }
  friend auto operator<=>(const Guid&, const Guid&) = default;
};

/// Makes Guids: unique by chance, repeatable from a seed, and no secret.
class GuidSource {
 public:
  /// Seeded by the system.
  GuidSource();
  explicit GuidSource(std::uint64_t seed) : _high(seed), _low(~seed) {}

  Guid New();

 private:
  std::uint64_t _high;
  std::uint64_t _low;
};

}  // namespace quarn

template <>
struct std::hash<quarn::Guid> {
  std::size_t operator()(const quarn::Guid& guid) const noexcept {
    std::array<std::uint64_t, 2> halves;
    std::memcpy(halves.data(), guid.Bytes.data(), sizeof halves);
    return halves[0] ^ halves[1] * 0x9e3779b97f4a7c15;
  }
};
