#pragma once

namespace quarn {

/// The languages that the game tells apart. Saves hold the numbers, and file names the names.
enum class SystemLanguage {
  Unknown = 0,
  Belarusian = 3,
  English = 10,
  Russian = 30,
  Ukrainian = 38,
};

}  // namespace quarn
