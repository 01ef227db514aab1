#pragma once

#include <string_view>

namespace quarn {

/// Opens a web address in the player's browser; false when the desktop has no way to.
bool OpenUrl(std::string_view url);

}  // namespace quarn
