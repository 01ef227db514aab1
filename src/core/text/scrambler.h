#pragma once

#include <string>
#include <string_view>

namespace quarn {

/// Scrambles or unscrambles UTF-8 text with the build's key; it is its own inverse. This keeps game
/// data and saves from casual editing, and is no encryption.
///
/// Each UTF-16 unit is combined with the key's next letter. The result may hold NULs. Throws
/// `std::exception` when the text isn't UTF-8.
std::string EncryptDecrypt(std::string_view text);

/// The same with another key, of ASCII letters.
std::string EncryptDecrypt(std::string_view text, std::string_view key);

}  // namespace quarn
