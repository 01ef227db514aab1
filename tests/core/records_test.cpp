/*
 * Covers the building blocks of records: values that may be null, JSON writing from a type's
 * listed fields, and enum constants known by name. The small types declared first serve as samples
 * for the tests.
 */
#include <gmock/gmock.h>

#include "core/records/json_writer.h"
#include "core/util/collections.h"

namespace quarn {

// The gap between 0 and 4 gives the tests a number inside the range that names no constant.
enum class Weather { Mist, Gale = 4 };

struct Stone {
  NullableString Name;
  float Height = 0;

  QUARN_FIELDS(Name, Height)
};

struct Circle {
  NullableList<Stone> Stones;
  Nullable<OrderedMap<std::string, int>> Visitors;
  Weather Sky = Weather::Mist;

  QUARN_FIELDS(Stones, Visitors, Sky)
};

namespace {

TEST(Nullable, TellsNullFromEmptyAndReadsAsEmpty) {
  NullableString name;
  EXPECT_TRUE(name.IsNull());
  // A null string equals empty plain text but not an empty nullable one, so comparing records
  // still tells the two apart.
  EXPECT_TRUE(name == "" && name == std::string() && name != NullableString(""));
  name += "Old Tom";
  EXPECT_FALSE(name.IsNull());
  EXPECT_EQ(fmt::format("{}", name), "Old Tom");

  EXPECT_NE(Circle{}, (Circle{.Stones = ToNullableList<Stone>({})}));
  EXPECT_NE(Nullable<Stone>(), Nullable(Stone{}));
}

TEST(JsonWriter, WritesMembersInTheirListedOrder) {
  Circle circle{.Sky = Weather::Gale};
  EXPECT_EQ(ToJson(circle), R"({"Stones":null,"Visitors":null,"Sky":4})");

  circle.Stones.push_back(Stone{"\"ё\"\n\x01\u2028", 2});
  // Adds a null element, written as null, whereas a stone with no name is written as an object.
  circle.Stones.emplace_back();
  circle.Stones.push_back(Stone{.Height = 0.1f});
  // Added before "a" and written before it: the map keeps the order of insertion. Writing to the
  // null map also makes it a real one, as push_back did for the list.
  circle.Visitors["z"] = 1;
  circle.Visitors["a"] = -2;
  EXPECT_EQ(ToJson(circle), R"({"Stones":[{"Name":"\"ё\"\n\u0001\u2028","Height":2.0},null,)"
                            R"({"Name":null,"Height":0.1}],"Visitors":{"z":1,"a":-2},"Sky":4})");
}

TEST(Enums, AreKnownByName) {
  EXPECT_EQ(TypeName<Weather>(), "Weather");
  EXPECT_EQ(EnumName(Weather::Gale), "Gale");
  EXPECT_EQ(ParseEnum<Weather>("Gale"), Weather::Gale);
  // Names must match in letter case, and an empty text names nothing.
  EXPECT_FALSE(ParseEnum<Weather>("") || ParseEnum<Weather>("gale"));
  EXPECT_FALSE(IsDefined(Weather{3}) || IsDefined(Weather{-1}) || IsDefined(Weather{1000}));
}

}  // namespace
}  // namespace quarn
