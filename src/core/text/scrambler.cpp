#include "core/text/scrambler.h"

#include <utf8.h>

namespace quarn {

std::string EncryptDecrypt(std::string_view text) {
  return EncryptDecrypt(text, QUARN_SCRAMBLE_KEY);
}

std::string EncryptDecrypt(std::string_view text, std::string_view key) {
  // An ASCII key changes only the low seven bits, so surrogates stay paired.
  std::u16string units = utf8::utf8to16(text);
  std::size_t letter = 0;
  for (char16_t& unit : units) {
    unit ^= static_cast<char16_t>(key.at(letter));
    if (++letter == key.size()) letter = 0;
  }
  return utf8::utf16to8(units);
}

}  // namespace quarn
