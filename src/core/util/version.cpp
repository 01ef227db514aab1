/*
 * Hands out QUARN_VERSION as a view, which callers don't own.
 */
#include "core/util/version.h"

namespace quarn {

std::string_view AppVersion() {
  return QUARN_VERSION;
}

}  // namespace quarn
