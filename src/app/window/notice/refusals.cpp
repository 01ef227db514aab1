/*
 * Puts together the title and message for each reason the game can't go on, from localized texts
 * with one detail filled in.
 */
#include "app/window/notice/refusals.h"

namespace quarn {

std::string WithArgument(std::string text, std::string_view with) {
  // Replaces the first {0} only, and 3 is its length: "Can't open {0}." with "/data" becomes
  // "Can't open /data.". A text without {0} comes back unchanged.
  if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, with);
  return text;
}

// Here the system's words are the whole message; only the title is localized.
PlayerNotice NowhereToKeepTheGame(const LocalizationManager& texts, const std::string& why) {
  return {texts.Get("window.refusal.nowhere.title"), why};
}

PlayerNotice SecondCopy(const LocalizationManager& texts, const std::filesystem::path& dataFolder) {
  return {texts.Get("window.refusal.second_copy.title"),
          WithArgument(texts.Get("window.refusal.second_copy.message"), dataFolder.string())};
}

PlayerNotice UnwritableDataFolder(const LocalizationManager& texts,
                                  const std::filesystem::path& dataFolder) {
  return {texts.Get("window.refusal.unwritable.title"),
          WithArgument(texts.Get("window.refusal.unwritable.message"), dataFolder.string())};
}

PlayerNotice UnreadableGameData(const LocalizationManager& texts, const std::string& fault) {
  return {texts.Get("window.refusal.game_data.title"),
          WithArgument(texts.Get("window.refusal.game_data.message"), fault)};
}

}  // namespace quarn
