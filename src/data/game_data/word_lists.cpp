/*
 * Cuts text into lines, then reduces the lines to distinct words, longer ones first.
 */
#include "data/game_data/word_lists.h"

#include <algorithm>

#include "core/text/symbols.h"
#include "core/util/collections.h"

namespace quarn {

std::vector<std::string> SplitLines(std::string_view text) {
  // Starting with one line means that an empty text gives one empty line, not none.
  std::vector<std::string> lines(1);
  for (const char symbol : text) {
    if (symbol == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += symbol;
    }
  }
  return lines;
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  for (std::string& word : SplitLines(text)) {
    // Dropped before the checks below, so that "cat" with and without it counts as one word.
    if (word.ends_with('\r')) word.pop_back();
    if (!word.empty() && !Contains(words, word)) words.push_back(std::move(word));
  }
  std::ranges::stable_sort(words, std::greater(), Utf16Length);
  return words;
}

}  // namespace quarn
