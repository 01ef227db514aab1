/*
 * Checks the notices for a second copy, an unwritable data folder, unreadable game data and no
 * place to keep the game. Each is built from the texts of one language at a time, and the folder
 * or fault is looked for inside the message.
 */
#include "app/window/notice/refusals.h"

#include <gmock/gmock.h>

#include "support/shipped_data.h"

namespace quarn {
namespace {

using testing::HasSubstr;
using testing::Not;

// What stops the game is told in the device's language, with the folder or fault in its place.
TEST(Refusals, SpeakTheLanguageOfTheirTexts) {
  const std::filesystem::path folder = "/home/heath/.local/share/brindlemoor";
  const std::string fault = "GameData/Runtime/Towers: not a number";
  for (const auto& [language, secondCopyTitle] :
       {std::pair{SystemLanguage::English, "Brindlemoor is open already"},
        std::pair{SystemLanguage::Russian, "Brindlemoor уже открыт"}}) {
    const LocalizationManager texts(ShippedResources(), language, {.TestMode = true});
    const PlayerNotice second = SecondCopy(texts, folder);
    EXPECT_EQ(second.Title, secondCopyTitle);
    EXPECT_THAT(second.Message, HasSubstr(folder.string()));
    EXPECT_THAT(UnwritableDataFolder(texts, folder).Message, HasSubstr(folder.string()));
    const PlayerNotice data = UnreadableGameData(texts, fault);
    EXPECT_THAT(data.Message, HasSubstr(fault));
    // A message could hold the fault and still show a raw placeholder, so the mark has to be gone
    // too.
    EXPECT_THAT(data.Message, Not(HasSubstr("{0}")));
    // The reason handed in is the whole message, the same in both languages.
    EXPECT_EQ(NowhereToKeepTheGame(texts, "no home folder").Message, "no home folder");
  }
}

}  // namespace
}  // namespace quarn
