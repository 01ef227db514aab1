#pragma once

#include <thread>

#include "core/util/pinned.h"

namespace quarn {

/// Reads the system's font configuration on a thread of its own, from the moment it is made, so
/// that the window finds it read when it adds the game's font: on a desktop that is some ten
/// milliseconds of parsing the configuration and the font caches, which the start would otherwise
/// wait for. Make it first thing in `main`, before Qt is set up, and hand it to the window, which
/// waits for it before it touches a font. It reads what Qt would read, so nothing drawn changes.
class FontWarmUp : Pinned {
 public:
  FontWarmUp();
  ~FontWarmUp();

  /// Returns once the configuration is read; at once after the first call.
  void Wait();

 private:
  std::thread _reading;
};

}  // namespace quarn
