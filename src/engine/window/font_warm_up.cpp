#include "engine/window/font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace quarn {

// FcInit loads the configuration that every later call of Qt's font database uses; fontconfig
// keeps it behind an atomic pointer, so reading it on another thread is safe, and Qt's own FcInit
// then finds it loaded. Were both to read at once, one reading would be thrown away: hence Wait.
FontWarmUp::FontWarmUp() : _reading([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() {
  Wait();
}

void FontWarmUp::Wait() {
  if (_reading.joinable()) _reading.join();
}

}  // namespace quarn
