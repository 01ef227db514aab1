/*
 * Cleans nicknames and judges them, with a text for the player. ValidateAndReplace first trims the
 * start and drops denied symbols, then removes signs and pictographs; IsNicknameValid leaves the
 * name alone and checks length, denied symbols and denied words in turn. The character work is
 * done on UTF-16 units converted from UTF-8, so a character outside the basic plane counts as two.
 */
#include "meta/profile/nickname_validate_system.h"

#include <algorithm>

#include "core/localization/localization_keys.h"
#include "core/text/symbols.h"

namespace quarn {
namespace {

bool IsWhiteSpace(char16_t unit) {
  return (unit >= u'\t' && unit <= u'\r') || unit == u' ' || unit == u'\u0085' ||
         unit == u'\u00a0' || unit == u'\u1680' || (unit >= u'\u2000' && unit <= u'\u200a') ||
         unit == u'\u2028' || unit == u'\u2029' || unit == u'\u202f' || unit == u'\u205f' ||
         unit == u'\u3000';
}

/// The same for every culture: Latin, Greek and Cyrillic capitals.
char16_t ToLower(char16_t unit) {
  // These capitals lie 0x20 below their small letters: U+0410 becomes U+0430. The two exclusions
  // are the multiplication sign and an unassigned code, which have no small form.
  if ((unit >= u'A' && unit <= u'Z') ||
      (unit >= u'\u00c0' && unit <= u'\u00de' && unit != u'\u00d7') ||
      (unit >= u'\u0391' && unit <= u'\u03ab' && unit != u'\u03a2') ||
      (unit >= u'\u0410' && unit <= u'\u042f'))
    return static_cast<char16_t>(unit + 0x20);
  // This Cyrillic row lies 0x50 below instead, so U+0401 becomes U+0451.
  if (unit >= u'\u0400' && unit <= u'\u040f') return static_cast<char16_t>(unit + 0x50);
  return unit;
}

bool IsSpecial(char16_t unit) {
  return unit == u'\u00a9' || unit == u'\u00ae' || (unit >= u'\u2000' && unit <= u'\u3300');
}

}  // namespace

bool WordsFilterSystem::CheckNicknameContainsDeniedSymbols(std::string_view nickname) const {
  return CheckStringContainsSymbols(nickname, _gameData.NickDeniedSymbols);
}

bool WordsFilterSystem::CheckContainsDeniedWords(std::string_view message) const {
  std::u16string lower = ToUtf16(message);
  std::ranges::transform(lower, lower.begin(), ToLower);
  return std::ranges::any_of(_gameData.ChatDeniedWords, [&](const std::string& word) {
    // An empty word is skipped because find would match it in every message.
    return !word.empty() && lower.find(ToUtf16(word)) != std::u16string::npos;
  });
}

std::string WordsFilterSystem::ValidateSymbolsNickname(std::string_view nickname,
                                                       bool useReplacement) const {
  std::u16string units = ToUtf16(nickname);
  units.erase(units.begin(), std::ranges::find_if_not(units, IsWhiteSpace));
  std::string trimmed = ToUtf8(units);
  if (_gameData.NickDeniedSymbols.empty()) return trimmed;
  return RemoveSymbols(trimmed, u'*', _gameData.NickDeniedSymbols, useReplacement);
}

std::string WordsFilterSystem::RemoveSpecialCharacters(std::string_view nickname) {
  const std::u16string units = ToUtf16(nickname);
  std::u16string kept;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    // A pictograph here is a pair of units, such as D83D DE00 for U+1F600, and both must go, since
    // half a pair isn't valid UTF-16. The bounds test comes before the second unit is read, so a
    // leading unit at the very end is not taken for a pair.
    const bool isPictograph = (unit == u'\xd83c' || unit == u'\xd83d' || unit == u'\xd83e') &&
                              i + 1 < units.size() && units[i + 1] >= u'\xd000' &&
                              units[i + 1] <= u'\xdfff';
    if (isPictograph) {
      ++i;
    } else if (!IsSpecial(unit)) {
      kept.push_back(unit);
    }
  }
  return ToUtf8(kept);
}

std::string NicknameValidateSystem::ValidateAndReplace(std::string_view nickname) const {
  return WordsFilterSystem::RemoveSpecialCharacters(
      _filter.ValidateSymbolsNickname(nickname, false));
}

bool NicknameValidateSystem::IsNicknameValid(std::string_view nickname, std::string& reason) const {
  reason = _texts.Get(LocalizationKeys::NicknameHint);
  // An empty field keeps the hint as its reason rather than the complaint about length.
  if (nickname.empty()) return false;
  const int length = Utf16Length(nickname);
  // Two letters are too few and sixteen too many; a lone emoji of two units is still too short.
  if (length < NickMin || length > NickMax) {
    reason = _texts.Get(LocalizationKeys::NicknameLength);
    return false;
  }
  if (_filter.CheckNicknameContainsDeniedSymbols(nickname) ||
      _filter.CheckContainsDeniedWords(nickname)) {
    reason = _texts.Get(LocalizationKeys::NicknameMeaning);
    return false;
  }
  reason = _texts.Get(LocalizationKeys::NicknameValid);
  return true;
}

}  // namespace quarn
