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

}  // namespace
}  // namespace quarn
