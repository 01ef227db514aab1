#include "core/random/subtractive_random.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "core/util/numbers.h"

namespace quarn {
namespace {

constexpr int Modulus = IntMax;
constexpr int SeedBase = 161803398;
constexpr int Last = 55;

/// a - b in wrapping arithmetic, lifted by the modulus when negative.
int Subtract(int a, int b) {
  const auto difference = static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
  return difference < 0 ? difference + Modulus : difference;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(int seed) {
  int previous = SeedBase - (seed == IntMin ? IntMax : std::abs(seed));
  int current = 1;
  _table[Last] = previous;
  for (int i = 1; i < Last; ++i) {
    _table[21 * i % Last] = current;
    previous = std::exchange(current, Subtract(previous, current));
  }
  // Each entry less the one 1 + (i + 30) % 55 names, in order: a loot roll seeds one of these for
  // every kill, so the wrap is spelt out rather than worked out for each entry.
  constexpr int Wrap = Last - 30;  // the first entry whose partner wraps round to the table's start
  for (int round = 0; round < 4; ++round) {
    for (int i = 1; i < Wrap; ++i) _table[i] = Subtract(_table[i], _table[i + 31]);
    for (int i = Wrap; i <= Last; ++i) _table[i] = Subtract(_table[i], _table[i - Wrap + 1]);
  }
}

int SubtractiveRandom::Next() {
  _next = _next % Last + 1;
  _lagged = _lagged % Last + 1;
  return _table[_next] = std::min(Subtract(_table[_next], _table[_lagged]), Modulus - 1);
}

int SubtractiveRandom::Next(int min, int max) {
  if (min > max) throw std::out_of_range("A random range's minimum exceeds its maximum");
  const std::int64_t range = std::int64_t{max} - min;

  double fraction = 0;
  if (range <= Modulus) {
    fraction = NextDouble();
  } else {
    // One draw holds only 31 bits; a second gives it a sign.
    const int magnitude = Next();
    const int sample = Next() % 2 == 0 ? -magnitude : magnitude;
    fraction = (sample + 2147483646.0) / 4294967293.0;
  }
  return static_cast<int>(static_cast<std::int64_t>(fraction * static_cast<double>(range)) + min);
}

double SubtractiveRandom::NextDouble() {
  return Next() * (1.0 / Modulus);
}

}  // namespace quarn
