/*
 * Feeds short literals to the text helpers and compares the results exactly. The scrambler and
 * symbol tests mix Latin, Cyrillic and a frog emoji, because those helpers work in UTF-16 units,
 * where the frog counts as two. The other tests fix how durations round and clamp, how colors
 * parse and how nulls print.
 */
#include <gmock/gmock.h>

#include "core/localization/system_language.h"
#include "core/text/colors.h"
#include "core/text/durations.h"
#include "core/text/enum_keys.h"
#include "core/text/lists.h"
#include "core/text/scrambler.h"
#include "core/text/symbols.h"

namespace quarn {
namespace {

using namespace std::string_literals;

TEST(Scrambler, WalksTheKeyByUtf16UnitsAndIsItsOwnInverse) {
  // The frog takes two of the key's letters, and "ё" one.
  EXPECT_EQ(EncryptDecrypt("aё🐸bc", "abc"), "\0\u0433\U00027859\0\0"s);

  const std::string text = "Туман над болотом 🐸, longer than the key\0 and past a NUL"s;
  EXPECT_NE(EncryptDecrypt(text), text);
  EXPECT_EQ(EncryptDecrypt(EncryptDecrypt(text)), text);
  EXPECT_THROW(EncryptDecrypt("\xff"), std::exception);
}

TEST(Symbols, CountInUtf16UnitsAndTolerateBrokenText) {
  EXPECT_EQ(Utf16Length("aё🐸"), 4);
  EXPECT_EQ(ToUtf16("a\xff"
                    "z"),
            u"a\ufffdz");
  // A sequence that is cut short gives one replacement character, while in the next check two
  // surrogates in the wrong order give one each.
  EXPECT_EQ(ToUtf16("a\xf0\x9f"), u"a\ufffd");
  EXPECT_EQ(ToUtf8(u"🐸\xdc38\xd83d"), "🐸\ufffd\ufffd");
}

TEST(Symbols, AreAllowedOrDeniedOneUnitAtATime) {
  const std::u16string symbols = ParseSymbols("ё<");
  EXPECT_TRUE(CheckStringContainsSymbols("ёж", symbols));
  EXPECT_FALSE(CheckStringContainsSymbols("уж", symbols));
  // ж costs one star and the frog two, one for each of its units.
  EXPECT_EQ(FilterSymbols("ёж🐸<", u'*', symbols), "ё***<");
  EXPECT_EQ(RemoveSymbols("ёж🐸<", u'*', symbols, true), "*ж🐸*");
  EXPECT_EQ(RemoveSymbols("ёж🐸<", u'*', symbols, false), "ж🐸");
}

TEST(Durations, ShowTheTwoLargestUnits) {
  // 86'460 seconds are a day and a minute. The hour between them is zero, so the minute is left
  // out instead of moving up to second place.
  for (const auto& [seconds, text] : {std::pair{90'000, "1d 1h"},
                                      {86'460, "1d"},
                                      {5400, "1h 30m"},
                                      {3601, "1h"},
                                      {310, "5m 10s"},
                                      {45, "45s"},
                                      {0, "0s"},
                                      {-5, "0s"},
                                      {-3600, "0s"}}) {
    EXPECT_EQ(GetTimeLeft(seconds, true), text);
  }
  // Without seconds, what is left of a minute still shows as 1m.
  EXPECT_EQ(GetTimeLeft(30, false), "1m");
  EXPECT_EQ(GetTimeLeft(5400, false, {"д", "ч", "м", "с"}), "1ч 30м");

  EXPECT_EQ(TimeToStringFromMs(61'500), "01:01");
  // Minutes don't roll over into hours: 7'500 seconds stay 125 minutes.
  EXPECT_EQ(TimeToStringFromMs(7'500'000), "125:00");
  EXPECT_EQ(TimeToStringFromMs(-5000), "00:00");
}

TEST(Colors, HaveTheirAlphaLast) {
  EXPECT_EQ(HexToColor("#FF000080"), (Color{1, 0, 0, 128 / 255.0f}));
  // The odd seventh digit is ignored, and alpha falls back to 1.
  EXPECT_EQ(HexToColor("00ff008"), (Color{0, 1, 0, 1}));
  EXPECT_EQ(HexToColor(""), Color{});
  EXPECT_EQ(ColorToHex(HexToColor("0a1b2c3d")), "0A1B2C3D");
  EXPECT_THROW(HexToColor("#12345"), std::out_of_range);
  EXPECT_THROW(HexToColor("12345g"), std::invalid_argument);
}

TEST(Texts, NameConstantsAndNulls) {
  EXPECT_EQ(GetNameResource(SystemLanguage::Russian), "SystemLanguage.Russian.name");

  NullableList<std::string> list;
  EXPECT_EQ(ArrayToString(list, ", "), "null");
  list.emplace_back("peat");
  list.emplace_back();
  EXPECT_EQ(ArrayToString(list, ", "), "peat, null");
  EXPECT_EQ(ArrayToString(std::vector{1, 2}, "-"), "1-2");
}

}  // namespace
}  // namespace quarn
