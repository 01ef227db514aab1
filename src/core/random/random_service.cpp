/*
 * Draws integers and floats from one seeded generator and keeps formatted lines of the early draws
 * for the log. The drawing methods take their number before they look at the history, so a service
 * with history and one without yield the same sequence.
 */
#include "core/random/random_service.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/log/log.h"

namespace quarn {
namespace {

constexpr std::size_t HistoryLength = 100;

}  // namespace

int RandomService::Range(int min, int max) {
  const int value = _random.Next(min, max);
  if (HasRoomInHistory()) _history.push_back(fmt::format("Range [{}, {}): {}", min, max, value));
  return value;
}

// Takes one draw and adds no line to the history.
float RandomService::Range(float min, float max) {
  return static_cast<float>(_random.NextDouble() * double{max - min} + double{min});
}

int RandomService::NextInt() {
  const int value = _random.Next();
  if (HasRoomInHistory()) _history.push_back(fmt::format("NextInt: {}", value));
  return value;
}

float RandomService::NextFloat() {
  // The highest doubles round up to 1 in single precision.
  const float value =
      std::min(static_cast<float>(_random.NextDouble()), std::nextafter(1.0f, 0.0f));
  if (HasRoomInHistory()) _history.push_back(fmt::format("NextFloat: {:.7g}", value));
  return value;
}

void RandomService::Print() const {
  if (_history.empty()) {
    Log::Info("Empty random history");
  } else {
    Log::Info("{}", fmt::join(_history, "\n"));
  }
}

// Once full, the history keeps its earliest entries and ignores later draws; reseeding frees no
// room.
bool RandomService::HasRoomInHistory() const {
  return _keepsHistory && _history.size() < HistoryLength;
}

}  // namespace quarn
