#include "core/records/json_reader.h"

#include <gmock/gmock.h>

#include "core/util/collections.h"

namespace quarn {

enum class Soil { Peat, Clay };

struct Plot {
  std::string Id;
  quarn::Soil Soil{};
  int Depth = 0;

  QUARN_FIELDS(Id, Soil, Depth)
};

struct Croft {
  std::vector<Plot> Plots;
  OrderedMap<Soil, float> Yield;
  NullableString Owner;

  QUARN_FIELDS(Plots, Yield, Owner)
};

namespace {

TEST(JsonReader, ReadsReferencesAndConstantsByNameOrNumber) {
  const auto croft = FromJson<Croft>(R"({"$type": "Moor.Croft, Moor", "Plots": [
      {"$id": "1", "$type": "Moor.Plot, Moor", "Depth": 3, "Soil": "Clay"}, {"$ref": "1"}],
      "Yield": {"$id": "2", "1": 0.5, "Peat": 2}})",
                                     JsonDialect::GameData);
  const Plot plot{.Soil = Soil::Clay, .Depth = 3};
  EXPECT_EQ(croft, (Croft{.Plots = {plot, plot}, .Yield = {{Soil::Clay, 0.5f}, {Soil::Peat, 2}}}));
}

TEST(JsonReader, ForgivesASaveItsLetterCaseAndUnknownMembers) {
  EXPECT_EQ(FromJson<Croft>(R"({"owner": "", "Plots": null, "Sheep": 9})", JsonDialect::Save),
            Croft{.Owner = ""});
}

TEST(JsonReader, LeadsToTheMemberAtFault) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("Dept": 1)", "Plots: low: Dept: a Plot has no such member"},
      {R"("Depth": "1")", "Plots: low: Depth: expected a whole number"},
      {R"("Depth": 2147483648)", "Plots: low: Depth: expected a number within 32 bits"},
      {R"("Soil": 2)", "Plots: low: Soil: 2 is no Soil"},
      {R"("$id": "top")", R"("$id" "top" is given twice)"},
  };
  for (const auto& [member, message] : cases) {
    const std::string text =
        R"({"$id": "top", "$type": "Croft", "Plots": [{"$type": "Plot", "Id": "low", )" + member +
        "}]}";
    EXPECT_THAT([&] { FromJson<Croft>(text, JsonDialect::GameData); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
  }
}

// A reference names an object that came before it, and stands alone: what is refused here would
// otherwise read as whatever the later object holds, or as the reference's own members.
TEST(JsonReader, RefusesAReferenceAheadOfItsObjectOrBesideOtherMembers) {
  const std::pair<std::string, std::string> cases[] = {
      {R"([{"$ref": "1"}, {"$id": "1", "$type": "Plot"}])",
       R"(Plots: [0]: "$ref" "1" comes before the object it names)"},
      {R"([{"$ref": "2"}])", R"(Plots: [0]: unknown "$ref" "2")"},
      {R"([{"$id": "1", "$type": "Plot"}, {"$ref": "1", "Depth": 2}])",
       R"(Plots: [1]: "$ref" "1" has members beside it)"},
  };
  for (const auto& [plots, message] : cases) {
    EXPECT_THAT(
        [&] {
          FromJson<Croft>(R"({"$type": "Croft", "Plots": )" + plots + "}", JsonDialect::GameData);
        },
        testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)))
        << plots;
  }
  // A reference to the object around it reads as that object, which is of another type.
  EXPECT_THAT(
      [] {
        FromJson<Croft>(R"({"$id": "1", "$type": "Croft", "Plots": [{"$ref": "1"}]})",
                        JsonDialect::GameData);
      },
      testing::ThrowsMessage<JsonError>(testing::HasSubstr("where a Plot belongs")));
}

// However deep a text nests, it is refused as an error rather than running the stack out; a
// record of ours takes a few levels.
TEST(JsonReader, RefusesTextNestedDeeperThanItsBound) {
  const auto nested = [](int depth) {
    // A croft holding "Plots", and arrays within it down to `depth` levels in all.
    return R"({"$type": "Croft", "Plots": )" + std::string(depth - 1, '[') +
           std::string(depth - 1, ']') + "}";
  };
  for (const JsonDialect dialect : {JsonDialect::GameData, JsonDialect::Save}) {
    for (const int depth : {MaxJsonDepth + 1, 100'000}) {
      EXPECT_THAT([&] { FromJson<Croft>(nested(depth), dialect); },
                  testing::ThrowsMessage<JsonError>(testing::HasSubstr("nested more than 64")))
          << depth;
    }
    // At the bound it is read, and fails only for what it holds.
    EXPECT_THAT([&] { FromJson<Croft>(nested(MaxJsonDepth), dialect); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("expected an object")));
  }
}

}  // namespace
}  // namespace quarn
