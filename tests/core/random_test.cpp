/*
 * Fixes the exact sequences of the random generators, so that a given seed keeps giving the same
 * results. Several tests find out how many draws a call used by looking at which known number
 * comes next. The history of draws, the choice of list elements and the text form of generated ids
 * are covered too.
 */
#include <gmock/gmock.h>

#include "core/random/guid.h"
#include "core/random/random_service.h"
#include "core/random/xor_random.h"
#include "core/util/numbers.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(SubtractiveRandom, MatchesIndependentlyComputedDraws) {
  struct Case {
    int Seed;
    std::array<int, 4> Draws;  // the first three, and the thousandth
  };
  // The smallest int has no positive counterpart, so it is checked as a seed of its own. Its first
  // two draws equal those of seed 0, and the third differs.
  for (const Case& known : {Case{0, {1559595546, 1755192844, 1649316166, 1297201354}},
                            Case{42, {1434747710, 302596119, 269548474, 2076300622}},
                            Case{IntMin, {1559595546, 1755192844, 1649316172, 1295831522}}}) {
    SubtractiveRandom random(known.Seed);
    std::vector<int> draws(1000);
    for (int& draw : draws) draw = random.Next();
    EXPECT_EQ((std::array{draws[0], draws[1], draws[2], draws[999]}), known.Draws) << known.Seed;
  }
}

TEST(RandomService, AnEmptyRangeTakesOneDrawAndTheWholeRangeTwo) {
  RandomService random(42);
  EXPECT_THROW(random.Range(1, 0), std::out_of_range);
  EXPECT_EQ(random.Range(5, 5), 5);
  // The second draw of seed 42: the empty range used up the first, while the refused one before it
  // used none.
  EXPECT_EQ(random.NextInt(), 302596119);

  random.SetSeed(42);
  random.Range(IntMin, IntMax);
  // The third draw, so the whole range took two.
  EXPECT_EQ(random.NextInt(), 269548474);
}

TEST(RandomService, KeepsItsFirstHundredDraws) {
  LogCapture log;
  RandomService random(42);
  random.Print();
  random.Range(0, 10);
  random.NextFloat();
  for (int i = 0; i < 200; ++i) random.NextInt();
  random.Print();

  ASSERT_THAT(log.Infos, ElementsAre("Empty random history",
                                     StartsWith("Range [0, 10): 6\nNextFloat: 0.1409073\n")));
  // 202 draws were made but 100 lines are kept, with a line break between them and none after the
  // last.
  EXPECT_EQ(std::ranges::count(log.Infos[1], '\n'), 99);
}

TEST(RandomService, OneWithoutHistoryDrawsAsAnyOtherAndRemembersNothing) {
  LogCapture log;
  RandomService kept(42);
  auto unkept = RandomService::WithoutHistory(42);
  EXPECT_EQ(unkept.Range(0, 1000), kept.Range(0, 1000));
  EXPECT_EQ(unkept.NextInt(), kept.NextInt());
  EXPECT_EQ(unkept.NextFloat(), kept.NextFloat());
  unkept.Print();
  EXPECT_THAT(log.Infos, ElementsAre("Empty random history"));
}

TEST(RandomService, NextFloatStaysBelowOne) {
  constexpr int Seed = 24917099;
  // Makes sure of the premise: this seed's first draw lies so close to one that narrowing it to
  // float rounds it up. With another seed the check below would prove nothing.
  ASSERT_EQ(static_cast<float>(SubtractiveRandom(Seed).NextDouble()), 1.0f);
  EXPECT_LT(RandomService(Seed).NextFloat(), 1.0f);
}

TEST(XorRandom, MatchesIndependentlyComputedDraws) {
  XorRandom random(0);
  EXPECT_EQ(random.Range(3, 3), 3);
  // Seed 0 is replaced by 1. The empty range above draws nothing, as the first known number still
  // follows.
  EXPECT_EQ(random.ToString(), "[XorRandom seed:1]");
  for (const int draw : {270369, 67601921, 1815334946, 792396775}) EXPECT_EQ(random.Next(), draw);
  EXPECT_EQ(random.Range(10, 110), 106);
}

TEST(XorRandom, TakesFromAsFewCopiesOfAListAsItCan) {
  for (int seed = 1; seed <= 20; ++seed) {
    XorRandom random(seed);
    const auto taken = TakeRandomElementsFromList(random, 5, std::vector{'a', 'b'});
    EXPECT_EQ(taken.size(), 5);
    // Five elements out of two need three copies of the list, six in all with three of each
    // letter. One is left out, so a letter comes up two or three times.
    EXPECT_THAT(std::ranges::count(taken, 'a'), testing::AnyOf(2, 3));
  }
}

TEST(Guid, SurvivesItsTextFormAndRefusesOthers) {
  const Guid guid = GuidSource(7).New();
  EXPECT_EQ(guid, GuidSource(7).New());
  EXPECT_EQ(Guid::Parse(guid.ToString()), guid);

  // Empty, without dashes, with a plus in place of a dash, and with a letter that is no hex digit.
  for (const char* text :
       {"", "6513270e269e0d37f2a74de452e6b438", "6513270e-269e-0d37-f2a7+4de452e6b438",
        "6513270g-269e-0d37-f2a7-4de452e6b438"}) {
    EXPECT_FALSE(Guid::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace quarn
