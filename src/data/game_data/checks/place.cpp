/*
 * Builds the path that leads to a fault. Each step makes a new, longer Place and leaves the old
 * one as it was, so one can serve many siblings: InFile("Maps")["a"]["Path"][2] leads to
 * "GameData/Runtime/Maps: a: Path: [2]".
 */
#include "data/game_data/checks/place.h"

#include <fmt/core.h>

#include "data/game_data/game_data_files.h"

namespace quarn {

Place Place::operator[](std::string_view name) const {
  return Place(fmt::format("{}: {}", _path, name));
}

Place Place::operator[](int index) const {
  return Place(fmt::format("{}: [{}]", _path, index));
}

void Place::Fail(std::string_view problem) const {
  throw GameDataError(fmt::format("{}: {}", _path, problem));
}

void Place::Require(bool isMet, std::string_view member, std::string_view problem) const {
  // The longer path is built only on failure.
  if (!isMet) (*this)[member].Fail(problem);
}

void Place::RequireAtLeast(int least, std::string_view member, std::int64_t value) const {
  if (value < least) (*this)[member].Fail(fmt::format("is {}, below {}", value, least));
}

Place InFile(std::string_view fileName) {
  return Place(GameDataPath(fileName));
}

}  // namespace quarn
