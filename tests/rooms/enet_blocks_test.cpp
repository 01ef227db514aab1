#include "rooms/protocol/enet_blocks.h"

#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

namespace quarn {
namespace {

// Every size up to the largest block is served whole, each block apart from the others, and a
// freed block is what the next allocation of its size gets back.
TEST(EnetBlocks, APoolingThreadGetsWholeSeparateBlocksAndReusesFreedOnes) {
  ASSERT_TRUE(EnetBlocks::Install());
  const EnetBlocks::Scope pooled;
  std::vector<std::pair<std::uint8_t*, std::size_t>> held;
  std::set<std::uint8_t*> seen;
  for (const std::size_t bytes : {0, 1, 8, 63, 64, 65, 200, 256, 257, 1000, 1024, 2047, 2048}) {
    auto* block = static_cast<std::uint8_t*>(EnetBlocks::Allocate(bytes));
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(EnetBlocks::IsPooled(block)) << bytes;
    EXPECT_TRUE(seen.insert(block).second) << bytes;
    std::memset(block, static_cast<int>(bytes), bytes);  // the sanitizer holds this to the size
    held.emplace_back(block, bytes);
  }
  for (const auto& [block, bytes] : held) {
    for (std::size_t i = 0; i < bytes; ++i)
      ASSERT_EQ(block[i], static_cast<std::uint8_t>(bytes)) << bytes << " byte " << i;
  }
  for (const auto& [block, bytes] : held) {
    EnetBlocks::Free(block);
    EXPECT_EQ(EnetBlocks::Allocate(bytes), block) << bytes;
  }
  for (const auto& [block, bytes] : held) EnetBlocks::Free(block);

  void* large = EnetBlocks::Allocate(2049);
  EXPECT_FALSE(EnetBlocks::IsPooled(large));
  EnetBlocks::Free(large);
}

// ENet frees on whatever thread destroys a host, and may free what malloc made before the pool
// was installed: a block of either kind is taken anywhere, and a thread that hasn't asked for the
// pool gets malloc's.
TEST(EnetBlocks, TakesMallocsBlocksAndBlocksFreedOnOtherThreads) {
  ASSERT_TRUE(EnetBlocks::Install());
  EnetBlocks::Free(nullptr);
  void* own = std::malloc(100);
  EnetBlocks::Free(own);

  void* unpooled = EnetBlocks::Allocate(100);
  EXPECT_FALSE(EnetBlocks::IsPooled(unpooled));
  EnetBlocks::Free(unpooled);

  std::vector<void*> blocks;
  std::thread maker([&] {
    const EnetBlocks::Scope pooled;
    for (int i = 0; i < 2000; ++i) blocks.push_back(EnetBlocks::Allocate(48 + i % 150));
  });
  maker.join();
  for (void* block : blocks) EXPECT_TRUE(EnetBlocks::IsPooled(block));
  // Freed here, outside the pool, then taken again by a pooling thread after the first ended.
  for (void* block : blocks) EnetBlocks::Free(block);
  std::thread taker([&] {
    const EnetBlocks::Scope pooled;
    std::set<void*> again;
    for (int i = 0; i < 2000; ++i) again.insert(EnetBlocks::Allocate(100));
    std::size_t reused = 0;
    for (void* block : blocks) reused += again.contains(block);
    EXPECT_GT(reused, 0U);
    for (void* block : again) EnetBlocks::Free(block);
  });
  taker.join();
}

}  // namespace
}  // namespace quarn
