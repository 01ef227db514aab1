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

  /// One that remembers nothing: for a source that lives for a single roll, such as a kill's loot,
  /// whose draws no log shows. It draws as any other of its seed.
  static RandomService WithoutHistory(int seed) {
    RandomService random(seed);
    random._keepsHistory = false;
    return random;
  }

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
  bool _keepsHistory = true;
};

}  // namespace quarn
