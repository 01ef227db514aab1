#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/util/collections.h"

namespace quarn {

/// The small xorshift generator that deals quests.
class XorRandom {
 public:
  /// A seed of 0, from which xorshift never moves, counts as 1.
  explicit XorRandom(int seed) : _initialSeed(seed), _seed(seed == 0 ? 1 : seed) {}

  /// The current state.
  int Seed() const { return _seed; }

  /// Never negative.
  int Next();

  /// In [min, max); `max`, and no draw, when they are equal.
  int Range(int min, int max);

  /// In [0, max); the raw draw when `max` is 0.
  int Range(int max);

  template <class T>
  int RandomIndex(const std::vector<T>& list) {
    return Range(0, Count(list));
  }

  /// Throws `std::out_of_range` when the list is empty.
  template <class T>
  const T& RandomValue(const std::vector<T>& list) {
    return list.at(RandomIndex(list));
  }

  template <class T>
  void ShuffleList(std::vector<T>& list) {
    for (int count = Count(list); count > 1; --count) {
      std::swap(list[count - 1], list[Range(count)]);
    }
  }

  void Reset() { Reset(_initialSeed); }
  void Reset(int seed);

  std::string ToString() const;

 private:
  int _initialSeed;
  int _seed;
  int _steps = 0;
};

/// Shuffles as few whole copies of the source as are needed, and takes the first of them.
template <class T>
std::vector<T> TakeRandomElementsFromList(XorRandom& random, int requiredCount,
                                          const std::vector<T>& sourceList) {
  std::vector<T> taken;
  if (requiredCount <= 0 || sourceList.empty()) return taken;
  while (Count(taken) < requiredCount) {
    taken.insert(taken.end(), sourceList.begin(), sourceList.end());
  }
  random.ShuffleList(taken);
  taken.erase(taken.begin() + requiredCount, taken.end());
  return taken;
}

}  // namespace quarn
