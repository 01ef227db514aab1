#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quarn {

/// The whole file as UTF-8, converted if a byte-order mark asks for it; none if there is no file.
/// Throws `std::system_error` when there is one that can't be read.
std::optional<std::string> ReadText(const std::filesystem::path& file);

}  // namespace quarn
