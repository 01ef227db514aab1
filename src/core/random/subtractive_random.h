#pragma once

#include <array>
#include <utility>
#include <vector>

namespace quarn {

/// Knuth's subtractive generator. Every device must draw the same numbers from the same seed, so
/// nothing about it may change.
class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(int seed);

  /// In [0, 2^31 - 1).
  int Next();

  /// In [min, max), or `min` when they are equal. Throws `std::out_of_range` when min > max.
  int Next(int min, int max);

  /// In [0, 1).
  double NextDouble();

 private:
  std::array<int, 56> _table{};  // index 0 is unused
  int _next = 0;
  int _lagged = 21;
};

template <class T>
void Shuffle(std::vector<T>& elements, int seed) {
  SubtractiveRandom random(seed);
  for (int i = static_cast<int>(elements.size()) - 1; i > 0; --i) {
    std::swap(elements[i], elements[random.Next(0, i + 1)]);
  }
}

template <class T>
std::vector<T> ShuffleCopy(std::vector<T> elements, int seed) {
  Shuffle(elements, seed);
  return elements;
}

}  // namespace quarn
