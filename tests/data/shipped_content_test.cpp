#include <gmock/gmock.h>

#include "support/shipped_data.h"

namespace quarn {
namespace {

TEST(ShippedContent, LoadsThroughTheScrambledFiles) {
  EXPECT_EQ(ShippedGameData().Towers.size(), 28u);
}

}  // namespace
}  // namespace quarn
