#include "core/util/collections.h"

#include <string>
#include <string_view>
#include <utility>

#include <gmock/gmock.h>

namespace quarn {
namespace {

// A map of a few entries is searched in order, a larger one by its hash: either way, the same
// entries by a view of the key, none for a key that isn't there, and values that can be changed.
TEST(Collections, FindGivesTheSameEntriesWhateverTheMapsSize) {
  for (const int size : {1, 8, 9, 40}) {
    OrderedMap<std::string, int> map;
    for (int i = 0; i < size; ++i) map.emplace("tower." + std::to_string(i), i * 10);

    for (int i = 0; i < size; ++i) {
      const std::string key = "tower." + std::to_string(i);
      const int* found = Find(std::as_const(map), std::string_view(key));
      ASSERT_NE(found, nullptr) << size << " " << key;
      EXPECT_EQ(*found, i * 10) << size << " " << key;
    }
    EXPECT_EQ(Find(map, std::string_view("tower.")), nullptr) << size;
    EXPECT_EQ(Find(map, std::string_view("tower.99")), nullptr) << size;
    EXPECT_EQ(TryGet(map, std::string_view("tower.99"), -1), -1) << size;

    *Find(map, std::string_view("tower.0")) = 7;
    EXPECT_EQ(map.at("tower.0"), 7) << size;
  }
}

}  // namespace
}  // namespace quarn
