#include "core/text/scrambler.h"

#include <utf8.h>

namespace quarn {

std::string EncryptDecrypt(std::string_view text) {
  return EncryptDecrypt(text, QUARN_SCRAMBLE_KEY);
}

std::string EncryptDecrypt(std::string_view text, std::string_view key) {
  auto nextLetter = [key, index = std::size_t{0}]() mutable {
    if (index == key.size()) index = 0;
    return key.at(index++);
  };

  // An ASCII key changes only a unit's low seven bits, so a character keeps its length in UTF-8
  // and is rewritten where it stands.
  std::string result(text);
  for (auto at = result.begin(); at != result.end();) {
    if (static_cast<unsigned char>(*at) < 0x80) {
      *at++ ^= nextLetter();
      continue;
    }
    char32_t point = utf8::peek_next(at, result.end());
    if (point >= 0x10000) {  // two units, of ten bits each
      point = 0x10000 + ((point - 0x10000) ^ (nextLetter() << 10));
    }
    at = utf8::append(point ^ nextLetter(), at);
  }
  return result;
}

}  // namespace quarn
