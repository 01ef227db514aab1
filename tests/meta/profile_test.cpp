/*
 * Checks nicknames at two levels: the validator and its word filter alone, over a small fixture,
 * and the commands that change a profile, on a whole client. The validator judges and cleans a
 * name, while the nickname command stores what it is given. The other tests follow profile and
 * account data through a restart and a paid reset, and read the links that the rate-us calls open.
 */
#include <gmock/gmock.h>

#include "commands/profile/profile_records.h"
#include "meta/meta_support.h"
#include "meta/profile/nickname_validate_system.h"

namespace quarn {
namespace {

using testing::ElementsAre;

/// The reasons read as their keys' last words.
MemoryResources ReasonTexts() {
  MemoryResources resources;
  resources.Texts[GetPathForLanguage(SystemLanguage::English)] =
      R"({"nickname.hint": "hint", "nickname.length": "length", "nickname.meaning": "meaning",
          "nickname.valid": "valid"})";
  return resources;
}

class Nicknames : public testing::Test {
 protected:
  Nicknames() {
    Data.ChatDeniedWords.emplace_back("Bad");
  }  // capitalised in the list: never matches

  // The order matters: members are built from top to bottom, and `Texts`, `Filter` and `Validator`
  // each take ones declared above them.
  GameDataProvider Data = ShippedGameData();
  MemoryResources Resources = ReasonTexts();
  LocalizationManager Texts{Resources, SystemLanguage::English};
  WordsFilterSystem Filter{Data};
  NicknameValidateSystem Validator{Filter, Texts};
};

TEST_F(Nicknames, AreJudgedByLengthSymbolsAndWords) {
  // The length runs from 3 to 15 units. The emoji case passes its lower end as 1 + 2 = 3, though
  // only "a" is left after cleaning.
  const std::pair<std::string, std::string> cases[] = {
      {"", "hint"},
      {"ab", "length"},
      {"abc", "valid"},
      {"abcdefghijklmno", "valid"},    // 15 units
      {"abcdefghijklmnop", "length"},  // 16
      {"a\U0001F600", "valid"},        // the emoji counts two units until it is cleaned away
      {"a<b", "meaning"},
      {"a>b", "meaning"},
      {"MrIDIOTface", "meaning"},  // lower-cased, inside a longer word
      {"xBadx", "valid"},
      {"ИДИОТка", "meaning"},  // Cyrillic capitals are lowered too
  };
  for (const auto& [nickname, reason] : cases) {
    std::string told;
    const bool isValid = Validator.IsNicknameValid(nickname, told);
    EXPECT_EQ(told, reason) << nickname;
    EXPECT_EQ(isValid, reason == "valid") << nickname;
  }
}

TEST_F(Nicknames, AreCleanedWhileTyped) {
  // Leading spaces go but a trailing one stays, so a second word can still be typed after it.
  const std::pair<std::string, std::string> cases[] = {
      {"  moor walker ", "moor walker "},
      {"pe<a>t", "peat"},
      {"heather\u00a9", "heather"},
      {"bog\U0001F600gle", "boggle"},
      {"a\U0001F600", "a"},
      {"fen\r\nny", "fenny"},
      {"q\"u\\o", "quo"},  // denied by the shipped list
  };
  for (const auto& [typed, shown] : cases) {
    EXPECT_EQ(Validator.ValidateAndReplace(typed), shown) << typed;
  }
  // With replacement each denied symbol becomes a star, so the text keeps its length; without it
  // the symbols are dropped, as in "peat" above.
  EXPECT_EQ(Filter.ValidateSymbolsNickname("a<b>c", /*useReplacement=*/true), "a*b*c");
  // Quotes, backslashes and control characters pass this step, so the "quo" case above depends on
  // the list of denied symbols.
  EXPECT_EQ(WordsFilterSystem::RemoveSpecialCharacters("a'\\b\x01"), "a'\\b\x01");
}

TEST(Profile, TheNicknameIsStoredAsItIsAndSurvivesARestart) {
  TestClient client;
  // The command takes even the empty name, for which the validator gives a hint. "Moor Walker"
  // comes last, as the restart below expects it.
  for (const char* nickname : {"", "Moor Walker"}) {
    ChangePlayerNicknameCommandData record;
    record.Nickname = nickname;
    client.Invoke(record);
    EXPECT_EQ(client.Data.Profile.PlayerNickname, NullableString(nickname));
  }
  client.Invoke(GdprConsentCommandData{});
  client.Invoke(RateUsCompletedCommandData{});
  client.Invoke(ChangeLanguageCommonData{.Language = 10});
  const auto restarted = Restart(client);
  EXPECT_EQ(restarted->Data.Profile.PlayerNickname, NullableString("Moor Walker"));
  EXPECT_TRUE(restarted->Data.Account.GdprConsentReceived);
  EXPECT_TRUE(restarted->Data.Account.RateUsShowed);
  EXPECT_EQ(restarted->Data.Account.Language, 10);
}

TEST(Profile, AResetClearsStatisticsAloneAndOnlyWhenPaid) {
  TestClient client;
  PrivateOnlineContext& account = client.Data.Account;
  // Sets every statistic to something other than zero, so that a reset shows in each; it is called
  // again before the reset that can't be paid.
  const auto play = [&] {
    account.Wins = 4;
    account.Losses = 2;
    account.WinStreak = 1;
    account.BattlesVsBots = 5;
    account.BattlesVsPlayers = 1;
    client.Data.Profile.WinRate = 0.66f;
  };
  play();
  account.HasBattleTutorialBeenShown = account.HasMenuTutorialBeenShown = true;
  const int exp = client.Data.Profile.Exp = 77;
  const int price =
      client.GameData.Settings.PlayerSettings.ResetPlayerProgressPrice.Prices[0].Amount;
  // Exactly one reset's price: the first reset leaves 0, which makes the second one unaffordable.
  account.Wallet.at("item.hard").Amount = price;

  client.Invoke(ResetProgressCommandData{});
  EXPECT_THAT((std::vector{account.Wins, account.Losses, account.WinStreak, account.BattlesVsBots,
                           account.BattlesVsPlayers}),
              ElementsAre(0, 0, 0, 0, 0));
  EXPECT_EQ(client.Data.Profile.WinRate, 0);
  EXPECT_EQ(Amount(client, "item.hard"), 0);
  EXPECT_EQ(client.Data.Profile.Exp, exp);
  EXPECT_TRUE(account.HasBattleTutorialBeenShown && account.HasMenuTutorialBeenShown);

  play();
  client.Invoke(ResetProgressCommandData{});  // can't pay: nothing, unrefused
  EXPECT_EQ(account.Wins, 4);
}

TEST(Profile, RateUsOpensTheMailAndTheStorePage) {
  TestClient client;
  client.Meta.RateUs.GiveFeedback();
  client.Meta.RateUs.GoToStoreAndroid();
  const GameSettingsEntity& settings = client.GameData.Settings.GameSettings;
  // The order counts: the mail link comes from the first call, the store page from the second.
  EXPECT_THAT(client.Meta.Urls.Opened(),
              ElementsAre("mailto:" + settings.MailToAddress + "?subject=Brindlemoor Feedback",
                          settings.GooglePlayLink));
}

}  // namespace
}  // namespace quarn
