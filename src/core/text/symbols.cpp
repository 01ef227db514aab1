/*
 * Tests and edits text by UTF-16 unit. Each edit decodes the text with ToUtf16, changes units one
 * by one and encodes them with ToUtf8, which mends any surrogate pair that the edit broke.
 */
#include "core/text/symbols.h"

#include <algorithm>

#include <utf8.h>

#include "core/util/collections.h"

namespace quarn {
namespace {

constexpr char16_t Replacement = u'\ufffd';

bool IsLeadSurrogate(char16_t unit) {
  return (unit & 0xfc00) == 0xd800;
}

bool IsTrailSurrogate(char16_t unit) {
  return (unit & 0xfc00) == 0xdc00;
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  // Malformed bytes are replaced first, as utf8to16 throws on them.
  return utf8::utf8to16(utf8::replace_invalid(text));
}

std::string ToUtf8(std::u16string_view units) {
  std::u16string valid(units);
  for (std::size_t i = 0; i < valid.size(); ++i) {
    // For a lead in last place, index i + 1 is the string's terminating zero, which is no trail,
    // so the lead is replaced below.
    if (IsLeadSurrogate(valid[i]) && IsTrailSurrogate(valid[i + 1])) {
      ++i;
    } else if (IsLeadSurrogate(valid[i]) || IsTrailSurrogate(valid[i])) {
      valid[i] = Replacement;
    }
  }
  return utf8::utf16to8(valid);
}

int Utf16Length(std::string_view text) {
  // A character above U+FFFF counts as two.
  return Count(ToUtf16(text));
}

bool CheckStringContainsSymbols(std::string_view text, std::u16string_view symbols) {
  return ToUtf16(text).find_first_of(symbols) != std::u16string::npos;
}

std::string FilterSymbols(std::string_view text, char16_t replace, std::u16string_view symbols) {
  std::u16string units = ToUtf16(text);
  // Such a character, when not allowed, becomes two replacements.
  std::ranges::replace_if(
      units, [&](char16_t unit) { return !Contains(symbols, unit); }, replace);
  return ToUtf8(units);
}

std::string RemoveSymbols(std::string_view text, char16_t replace, std::u16string_view symbols,
                          bool useReplacement) {
  std::u16string units = ToUtf16(text);
  const auto isDenied = [&](char16_t unit) { return Contains(symbols, unit); };
  if (useReplacement) {
    std::ranges::replace_if(units, isDenied, replace);
  } else {
    // Here `replace` goes unused and the text gets shorter.
    std::erase_if(units, isDenied);
  }
  return ToUtf8(units);
}

}  // namespace quarn
