/*
 * Steps a xorshift state held in one int and fits each result to a range by remainder, counting
 * steps for the text form.
 */
#include "core/random/xor_random.h"

#include <cstdint>
#include <cstdlib>

#include <fmt/core.h>

#include "core/util/numbers.h"

namespace quarn {

int XorRandom::Next() {
  int bits = _seed;
  bits ^= bits << 13;
  bits ^= bits >> 17;
  bits ^= bits << 5;
  ++_steps;
  // Widened first because the lowest int has no 32-bit magnitude: -2147483648 becomes 2147483648,
  // which saturates to 2147483647.
  return _seed = Saturate(std::abs(std::int64_t{bits}));
}

int XorRandom::Range(int min, int max) {
  if (min == max) return max;
  return static_cast<int>(min + Next() % (std::int64_t{max} - min));
}

int XorRandom::Range(int max) {
  return max == 0 ? Next() : Next() % max;
}

void XorRandom::Reset(int seed) {
  _seed = seed;
  _steps = 0;
}

std::string XorRandom::ToString() const {
  if (_steps == 0) return fmt::format("[XorRandom seed:{}]", _seed);
  return fmt::format("[XorRandom initial:{}, seed:{}, steps:{}]", _initialSeed, _seed, _steps);
}

}  // namespace quarn
