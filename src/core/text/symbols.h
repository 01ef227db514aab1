#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8, but their lengths and symbols count in UTF-16 units, and a symbol list is a
// string of such units. Whatever is not valid Unicode becomes U+FFFD.

namespace quarn {

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);
int Utf16Length(std::string_view text);

/// Every unit of `data` as a symbol, in order, duplicates kept.
inline std::u16string ParseSymbols(std::string_view data) {
  return ToUtf16(data);
}

bool CheckStringContainsSymbols(std::string_view text, std::u16string_view symbols);

/// Replaces every unit that is not among the allowed `symbols`.
std::string FilterSymbols(std::string_view text, char16_t replace, std::u16string_view symbols);

/// Replaces, or else drops, every unit that is among the denied `symbols`.
std::string RemoveSymbols(std::string_view text, char16_t replace, std::u16string_view symbols,
                          bool useReplacement);

}  // namespace quarn
