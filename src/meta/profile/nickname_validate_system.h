#pragma once

#include <string>
#include <string_view>

#include "core/localization/localization_manager.h"
#include "data/game_data/game_data_provider.h"

// Lengths count UTF-16 units, as the input field does.

namespace quarn {

/// Cleans and judges texts against the game's word lists.
class WordsFilterSystem {
 public:
  explicit WordsFilterSystem(const GameDataProvider& gameData) : _gameData(gameData) {}

  bool CheckNicknameContainsDeniedSymbols(std::string_view nickname) const;

  /// Whether a denied word occurs anywhere in the lower-cased message, inside longer words too.
  /// The list's words are taken as written, so one with a capital letter never matches.
  bool CheckContainsDeniedWords(std::string_view message) const;

  /// Leading white space goes; each denied symbol becomes "*", or is dropped.
  std::string ValidateSymbolsNickname(std::string_view nickname, bool useReplacement) const;

  /// Drops the signs and pictographs that the game's font can't draw.
  static std::string RemoveSpecialCharacters(std::string_view nickname);

 private:
  const GameDataProvider& _gameData;
};

/// The nickname dialog's check.
class NicknameValidateSystem {
 public:
  static constexpr int NickMin = 3;  // UTF-16 units, both ends allowed
  static constexpr int NickMax = 15;

  NicknameValidateSystem(const WordsFilterSystem& filter, const LocalizationManager& texts)
      : _filter(filter), _texts(texts) {}

  /// What the input field shows in place of what was typed.
  std::string ValidateAndReplace(std::string_view nickname) const;

  /// `reason` is the text shown under the field, whichever the answer.
  bool IsNicknameValid(std::string_view nickname, std::string& reason) const;

 private:
  const WordsFilterSystem& _filter;
  const LocalizationManager& _texts;
};

}  // namespace quarn
