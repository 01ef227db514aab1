/*
 * Checks how texts are loaded for a language, what happens when its file is absent or unreadable,
 * and what a lookup gives for an unknown key. Files live in an in-memory store that each test
 * fills before it builds a manager or changes language. Russian is the language that others fall
 * back on.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/localization/localization_keys.h"
#include "core/localization/localization_manager.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

using enum SystemLanguage;

struct Localization : testing::Test {
  void SetFile(const std::string& language, std::string text) {
    Resources.Texts["Localizations/Localization_" + language] = std::move(text);
  }

  MemoryResources Resources;
};

TEST_F(Localization, ChangesLanguageAndFallsBackOnAFileItCannotRead) {
  SetFile("Russian", R"({"moor": "пустошь", "blank": ""})");
  LocalizationManager texts(Resources);
  // A blank text counts as found; only an absent key is answered with the key itself.
  EXPECT_EQ(texts.Get("blank"), "");
  EXPECT_EQ(texts.Get("fen"), "fen");

  for (const auto& [file, expected] : {std::pair{R"({"moor": "Moor"})", "Moor"},
                                       {R"({"moor": )", "пустошь"},
                                       {"{}", "moor"},
                                       {R"({"moor": []})", "пустошь"}}) {
    // After the first round the language may already be English, so asking for it again must read
    // the file anew. Broken JSON and a value that is no string bring the Russian text, but "{}" is
    // a valid file without the key, so the key comes back.
    SetFile("English", file);
    texts.ChangeLanguage(English);
    EXPECT_EQ(texts.Get("moor"), expected) << file;
  }
  EXPECT_EQ(LocalizationManager(Resources, Ukrainian).Get("moor"), "пустошь");
}

TEST_F(Localization, KeepsItsTextsWhenNothingIsLeftToFallBackOn) {
  SetFile("English", R"({"moor": "Moor"})");
  // Neither its own file nor the Russian one exists, yet construction succeeds and keeps the
  // language asked for.
  LocalizationManager texts(Resources, Ukrainian);
  EXPECT_EQ(texts.Language(), Ukrainian);
  texts.ChangeLanguage(English);
  EXPECT_THROW(texts.ChangeLanguage(Belarusian), LocalizationError);
  EXPECT_EQ(texts.Get("moor"), "Moor");
  EXPECT_EQ(texts.Language(), English);  // the language whose texts it kept

  // Still in the default language with no texts loaded, a manager takes the same change without
  // throwing.
  LocalizationManager inDefaultLanguage(Resources);
  EXPECT_NO_THROW(inDefaultLanguage.ChangeLanguage(Belarusian));
}

TEST_F(Localization, TestModeReportsWhatIsMissing) {
  LogCapture log;
  const LocalizationManager texts(Resources, English,
                                  {.UnknownKeyPolitics = UnknownKeyPolitics::DisplayDefaultString,
                                   .TestMode = true,
                                   .DefaultString = "?"});
  EXPECT_EQ(texts.Get("fen"), "?");
  EXPECT_THAT(log.Errors, testing::ElementsAre(
                              "[Localization Manager]: Unable to find storage for localization.",
                              "[Localization Manager]: Unable to find key 'fen'."));
}

TEST(LocalizationKeys, AreAllDifferent) {
  const auto& keys = LocalizationKeys::All;
  // A set drops duplicates, so equal sizes mean that no key is repeated.
  EXPECT_EQ(std::set(keys.begin(), keys.end()).size(), keys.size());
}

}  // namespace
}  // namespace quarn
