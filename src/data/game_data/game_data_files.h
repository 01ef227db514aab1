#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace quarn {

/// Content that the game can't run on. The message leads from the file to the record and member.
class GameDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The resource path of a table, or of "Settings".
inline std::string GameDataPath(std::string_view fileName) {
  return "GameData/Runtime/" + std::string(fileName);
}

}  // namespace quarn
