#pragma once

#include <string_view>

namespace quarn {

/// "major.minor.patch" of this build.
std::string_view AppVersion();

}  // namespace quarn
