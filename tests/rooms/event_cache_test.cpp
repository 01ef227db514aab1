#include "rooms/server/event_cache.h"

#include <gmock/gmock.h>

namespace quarn {
namespace {

TEST(EventCache, KeepsEveryEventWholeAndInOrderAcrossItsBlocks) {
  EventCache cache;
  std::vector<std::vector<std::uint8_t>> added;
  std::size_t total = 0;
  // Sizes that end blocks early, fill them exactly (each behind its 4 bytes of length) and exceed
  // the first block on their own.
  for (std::size_t size : {0, 1, 700, 16 * 1024 - 717, 5000, 65536, 12, 65536, 65536, 3}) {
    std::vector<std::uint8_t> event(size);
    for (std::size_t i = 0; i < size; ++i) event[i] = static_cast<std::uint8_t>(i * 7 + size);
    cache.Add(event);
    added.push_back(std::move(event));
    total += size;
  }
  for (int i = 0; i < 2000; ++i) {
    added.emplace_back(1 + i % 900, static_cast<std::uint8_t>(i));
    cache.Add(added.back());
    total += added.back().size();
  }
  ASSERT_EQ(cache.Count(), added.size());
  EXPECT_EQ(cache.Bytes(), total);
  std::size_t i = 0;
  cache.ForEach([&](std::span<const std::uint8_t> event) {
    ASSERT_LT(i, added.size());
    EXPECT_TRUE(std::ranges::equal(event, added[i])) << "event " << i;
    ++i;
  });
  EXPECT_EQ(i, added.size());
}

}  // namespace
}  // namespace quarn
