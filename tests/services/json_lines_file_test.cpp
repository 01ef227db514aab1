/*
 * Checks a size-limited log of lines on real files in a temporary folder: when it rolls over to
 * its one previous file, how it continues an existing file, and what it masks or drops. Sizes are
 * counted in bytes with the newline included.
 */
#include "services/analytics/json_lines_file.h"

#include <fstream>
#include <string>

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace quarn {
namespace {

// Binary mode keeps the bytes as stored, so sizes can be compared; a file that can't be opened
// reads as empty.
std::string Read(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(JsonLinesFile, RollsOverBeforePassingItsLimitAndKeepsOnePreviousFile) {
  TempFolder folder;
  const auto path = folder.Path / "deep/log.jsonl";
  constexpr std::uintmax_t Limit = 100;
  JsonLinesFile file(path, Limit);
  std::string all;
  for (int i = 0; i < 40; ++i) {
    // Lines take 8 bytes up to 9 and 9 bytes from 10 on. The first file therefore rolls over at 98
    // bytes, later ones at 99, and the last 17 lines remain: 99 + 54 = 153 bytes.
    const std::string line = "{\"n\":" + std::to_string(i) + "}";
    file.Append(line);
    all += line + '\n';
    ASSERT_LE(std::filesystem::file_size(path), Limit);
    if (std::filesystem::exists(file.PreviousPath())) {
      ASSERT_LE(std::filesystem::file_size(file.PreviousPath()), Limit);
    }
  }
  // Nothing is lost between the two files but what rolled over twice, and the newest is last.
  const std::string kept = Read(file.PreviousPath()) + Read(path);
  EXPECT_TRUE(all.ends_with(kept));
  EXPECT_TRUE(kept.ends_with("{\"n\":39}\n"));
  EXPECT_GT(kept.size(), Limit);
}

TEST(JsonLinesFile, ContinuesAnExistingFileAndCountsWhatItHolds) {
  TempFolder folder;
  const auto path = folder.Path / "log.jsonl";
  { std::ofstream(path) << std::string(90, 'x') << '\n'; }
  JsonLinesFile file(path, 100);
  file.Append("{\"a\":1}");  // 8 bytes more would make 99: still fits
  EXPECT_EQ(std::filesystem::file_size(path), 99u);
  // 99 + 8 would pass 100, so the old content moves to the previous file first.
  file.Append("{\"b\":2}");
  EXPECT_EQ(Read(path), "{\"b\":2}\n");
  EXPECT_EQ(Read(file.PreviousPath()).size(), 99u);
}

TEST(JsonLinesFile, MasksSecretsAndDropsALineLongerThanTheLimit) {
  TempFolder folder;
  const auto path = folder.Path / "log.jsonl";
  JsonLinesFile file(path, 64);
  file.AddSecret("s3cr3t");
  // An empty secret must change nothing, although an empty string can be found at every position.
  file.AddSecret("");
  file.Append(R"({"key":"s3cr3ts3cr3t"})");
  // Longer than 64 bytes by itself, so it is dropped whole and the earlier line stays in place.
  file.Append(R"({"long":")" + std::string(80, 'y') + "\"}");
  EXPECT_EQ(Read(path), "{\"key\":\"<secret><secret>\"}\n");
}

TEST(JsonLinesFile, WithoutAPathWritesNothing) {
  JsonLinesFile file({});
  file.Append("{}");
  EXPECT_TRUE(file.Path().empty());
}

}  // namespace
}  // namespace quarn
