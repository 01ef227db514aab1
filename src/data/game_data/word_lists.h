#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarn {

/// The text cut at every line feed. Empty lines and carriage returns stay.
std::vector<std::string> SplitLines(std::string_view text);

/// The different words of a text with one on each line, longest first in UTF-16 units.
std::vector<std::string> SplitWords(std::string_view text);

}  // namespace quarn
