/*
 * Checks the text filter of a random room search. Parse splits the text at semicolons into chains,
 * each a list of comparisons joined by AND, and Matches tests one chain against a room's
 * properties. The tests cover which texts parse, which are refused with a message left in `fault`,
 * and how a chain meets a room.
 */
#include "rooms/filter/lobby_filter.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

using testing::ElementsAre;

TEST(LobbyFilter, ReadsTheChainsASearchBuilds) {
  std::string fault;
  const std::optional filter = LobbyFilter::Parse(
      "C1 = 1 AND C0 = 7 AND C2 = 3;C1 = 1 AND C0 >= 6 AND C0 <= 8 AND C2 = 3;C0 >= -2", fault);
  ASSERT_TRUE(filter) << fault;
  ASSERT_EQ(filter->Chains.size(), 3);
  EXPECT_THAT(filter->Chains[1], ElementsAre(FilterComparison{"C1", FilterOp::Equal, 1},
                                             FilterComparison{"C0", FilterOp::AtLeast, 6},
                                             FilterComparison{"C0", FilterOp::AtMost, 8},
                                             FilterComparison{"C2", FilterOp::Equal, 3}));
  EXPECT_THAT(filter->Chains[2], ElementsAre(FilterComparison{"C0", FilterOp::AtLeast, -2}));
  // The keyword and the property names are also read in lower case, and the spaces round an
  // operator may be left out.
  ASSERT_TRUE(LobbyFilter::Parse("c0=5 and C1=2", fault)) << fault;

  const std::optional everything = LobbyFilter::Parse("", fault);
  ASSERT_TRUE(everything);
  // An empty filter gives one chain without comparisons, which even a room without properties
  // matches.
  EXPECT_TRUE(LobbyFilter::Matches(everything->Chains.at(0), {}));
}

TEST(LobbyFilter, RefusesAnythingBeyondItsGrammar) {
  const std::string tooManyChains =
      "C0 = 1;C0 = 1;C0 = 1;C0 = 1;C0 = 1;C0 = 1;C0 = 1;C0 = 1;C0 = 1";
  std::string tooLongChain = "C0 = 1";
  // Sixteen more comparisons after the first make a chain of 17.
  for (int i = 0; i < 16; ++i) tooLongChain += " AND C0 = 1";
  for (const std::string& text :
       {std::string("C0 = 1 OR C1 = 2"), std::string("C0 > 1"), std::string("C0 != 1"),
        std::string("C0 = 1;"), std::string(";C0 = 1"), std::string("C0 = 1 AND"),
        std::string("C0 = '1'"), std::string("C0 = 1.5"), std::string("C0 = 5x"),
        std::string("C0 = 99999999999999999999"), std::string("AND = 1"),
        std::string("C0 = 1; DROP TABLE rooms"), std::string("(C0 = 1)"), std::string("C0 = C1"),
        std::string("AVeryLongPropertyName = 1"), tooManyChains, tooLongChain}) {
    // Fresh for each text, so that an earlier text's message can't pass for this one's.
    std::string fault;
    EXPECT_FALSE(LobbyFilter::Parse(text, fault)) << text;
    EXPECT_FALSE(fault.empty()) << text;
  }
}

TEST(LobbyFilter, MatchesOnlyRoomsThatHaveEveryPropertyItTests) {
  const std::vector<RoomProperty> room{{"C0", 5}, {"C1", 2}};
  std::string fault;
  const auto chain = [&](std::string_view text) {
    return LobbyFilter::Parse(text, fault)->Chains[0];
  };
  EXPECT_TRUE(LobbyFilter::Matches(chain("C0 >= 5 AND C0 <= 5 AND C1 = 2"), room));
  EXPECT_FALSE(LobbyFilter::Matches(chain("C0 >= 6"), room));
  EXPECT_FALSE(LobbyFilter::Matches(chain("C0 <= 4"), room));
  // The room has no C2, and a missing property doesn't count as 0.
  EXPECT_FALSE(LobbyFilter::Matches(chain("C0 = 5 AND C2 = 0"), room));
}

}  // namespace
}  // namespace quarn
