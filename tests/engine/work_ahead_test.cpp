#include "engine/loop/work_ahead.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quarn {
namespace {

TEST(WorkAhead, RunsAPieceAFrameInOrderOnlyOnceTheFramesHaveBeenQuietForThree) {
  UpdateSystem updates;
  bool quiet = false;
  WorkAhead ahead(updates, [&] { return quiet; });
  std::vector<std::string> done;
  int parts = 0;
  ahead.Add([&] {
    done.push_back("part " + std::to_string(++parts));
    return parts < 2;  // two parts, a frame each
  });
  ahead.Add([&] {
    done.emplace_back("other");
    return false;
  });

  for (int frame = 0; frame < 5; ++frame) updates.RunFrame();
  EXPECT_TRUE(done.empty());  // a busy menu takes none
  quiet = true;
  updates.RunFrame();
  updates.RunFrame();
  EXPECT_TRUE(done.empty());  // the frame that made the quiet, and its first drawing
  updates.RunFrame();
  EXPECT_EQ(done, std::vector<std::string>{"part 1"});
  quiet = false;  // a tap opened something: the next frames are its own
  updates.RunFrame();
  quiet = true;
  updates.RunFrame();
  updates.RunFrame();
  EXPECT_EQ(done.size(), 1u);
  updates.RunFrame();
  updates.RunFrame();
  updates.RunFrame();
  EXPECT_EQ(done, (std::vector<std::string>{"part 1", "part 2", "other"}));
  EXPECT_TRUE(ahead.IsDone());
  updates.RunFrame();
  EXPECT_EQ(done.size(), 3u);
}

}  // namespace
}  // namespace quarn
