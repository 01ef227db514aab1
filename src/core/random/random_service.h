#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "core/random/subtractive_random.h"

namespace quarn {

/// A seeded source of the game's random choices. It remembers its first draws, so that two devices'
/// logs show where they parted.
class RandomService {
 public:
  explicit RandomService(int seed) : _random(seed) {}

  /// In [min, max), or `min` when they are equal. Throws `std::out_of_range` when min > max.
  int Range(int min, int max);
  float Range(float min, float max);

  /// In [0, 2^31 - 1).
  int NextInt();

  /// In [0, 1).
  float NextFloat();

  /// A random element; null, and no draw, when there is none.
  template <class Elements>
  auto* Pick(Elements& elements) {
    const auto count = static_cast<int>(std::size(elements));
    return count == 0 ? nullptr : &elements[Range(0, count)];
  }

  /// Restarts the sequence; the history stays.
  void SetSeed(int seed) { _random = SubtractiveRandom(seed); }

  /// Writes the history to the log.
  void Print() const;

 private:
  bool HasRoomInHistory() const;

  SubtractiveRandom _random;
  std::vector<std::string> _history;
};

}  // namespace quarn
