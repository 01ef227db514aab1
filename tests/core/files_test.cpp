/*
 * Exercises file access against a temporary folder: guarded writes, reading by encoding, searching
 * and copying directories, preferences kept as JSON, and the choice of user folders. Failed writes
 * are expected to return false and log one error each, while reading or listing what cannot be
 * read or listed throws. The user folder test depends on environment variables, so it runs in a
 * process of its own.
 */
#include <cstdlib>
#include <ostream>

#include <gmock/gmock.h>

#include "core/files/directories.h"
#include "core/files/file_preferences.h"
#include "core/files/guarded_write.h"
#include "core/files/read_text.h"
#include "core/files/user_folders.h"
#include "core/util/enums.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace quarn {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

struct Files : testing::Test {
  TempFolder Folder;
  const std::filesystem::path& Root = Folder.Path;
  // No test makes the "notes" folder, so the first write has to create it.
  const std::filesystem::path File = Root / "notes" / "file";
};

TEST_F(Files, AWriteThatFailsAtAnyStepLeavesAWholeTextAndBlocksNothing) {
  // Walks every step by counting up until the number names none, which needs the enum's values to
  // follow each other without gaps.
  for (WriteStep failing{}; IsDefined(failing); failing = WriteStep{ToNumber(failing) + 1}) {
    SCOPED_TRACE(EnumName(failing));
    LogCapture log;
    // The s suffix keeps the zero byte inside the text; a plain literal would end there.
    ASSERT_TRUE(TrySaveText(File, "old\0text"s));
    const auto fail = [&](WriteStep step) {
      if (step == failing) throw std::runtime_error("disk full");
    };

    EXPECT_FALSE(TrySaveText(File, "new", {.BeforeStep = fail}));
    // The hook runs before its step, so a failure at the rename itself still leaves the old text.
    // After it the new text is in place, although the call reports failure.
    EXPECT_EQ(ReadText(File), failing > WriteStep::Rename ? "new" : "old\0text"s);
    EXPECT_THAT(GetAllFiles(Root), ElementsAre(File));
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("disk full")));
  }
}

TEST_F(Files, RefusalsAreReportedAndExistingFilesKept) {
  LogCapture log;
  EXPECT_TRUE(TrySaveFile(File, "first"));
  EXPECT_TRUE(TrySaveFile(File, "second"));
  EXPECT_EQ(ReadText(File), "first");

  EXPECT_FALSE(TrySaveText(File / "below a file", ""));
  // A stream without a buffer starts out bad, so any write to it fails.
  std::ostream closed(nullptr);
  EXPECT_FALSE(TryWriteToStream(closed, "line", "\n"));
  EXPECT_EQ(log.Errors.size(), 2);
  EXPECT_THROW(ReadText(Root), std::system_error);
}

TEST_F(Files, AreReadByTheirByteOrderMark) {
  EXPECT_EQ(ReadText(File), std::nullopt);
  // The same letter, U+0451, as UTF-8 without and with a mark, then as little-endian and
  // big-endian UTF-16. None of these holds a zero byte, so each passes whole as a C string.
  for (const char* bytes : {"ё", "\xef\xbb\xbfё", "\xff\xfe\x51\x04", "\xfe\xff\x04\x51"}) {
    TrySaveText(File, bytes);
    EXPECT_EQ(ReadText(File), "ё");
  }
}

TEST_F(Files, AreFoundAndCopiedByDirectory) {
  EXPECT_EQ(GetLatestFile(Root), std::nullopt);
  for (const char* name : {"from/z.txt", "from/bog/a.txt", "from/bog/b.png", "to/z.txt"}) {
    TrySaveText(Root / name, name);
  }
  const auto from = Root / "from";
  // Every full path here contains "from", yet only the png is dropped, so the first pattern is not
  // held against the whole path. A folder's own files come before those of its subfolders.
  EXPECT_THAT(GetAllFiles(from, {std::regex("from|png"), std::regex("from")}),
              ElementsAre(from / "z.txt", from / "bog/a.txt"));
  // Files written in quick succession may share a timestamp; an hour's lead makes the latest one
  // certain.
  last_write_time(from / "bog/a.txt", last_write_time(from / "z.txt") + std::chrono::hours(1));
  EXPECT_EQ(GetLatestFile(Root), from / "bog/a.txt");
  EXPECT_EQ(FindDirectory(Root, "og"), from / "bog");
  EXPECT_THROW(GetFiles(Root / "nowhere", false), std::system_error);

  DirectoryCopy(from, Root / "to", true, false);
  EXPECT_EQ(ReadText(Root / "to/z.txt"), "to/z.txt");
  EXPECT_EQ(ReadText(Root / "to/bog/b.png"), "from/bog/b.png");

  // Backslashes separate too, and the name must match a whole directory: "ab" is passed over for
  // "b".
  EXPECT_EQ(SplitPathByDirectory(R"(ab\b\c\d)", "b"), "b/c/d");
  EXPECT_EQ(SplitPathByDirectory("a/b", "x"), "");
}

TEST_F(Files, PreferencesOutliveTheRunAndADamagedFile) {
  LogCapture log;
  TrySaveText(File, "{\"cut");
  {
    FilePreferences preferences(File);
    preferences.Set("Room", "болото");
    preferences.Set("Gone", "soon");
    preferences.Flush();
    // A second reader sees the flushed value while the first still lives. The removal after it is
    // not flushed by hand, yet must be in the file once the scope ends.
    EXPECT_EQ(FilePreferences(File).Get("Gone"), "soon");
    preferences.Remove("Gone");
  }
  EXPECT_EQ(ReadText(File), R"({"Room":"болото"})");
  EXPECT_EQ(log.Errors.size(), 1);
}

TEST(UserFoldersDeathTest, FollowXdgUnlessAFolderIsNamed) {
  // In a child process, so that no other test sees this environment.
  const auto printFolders = [] {
    setenv("HOME", "/moor", true);
    setenv("XDG_DATA_HOME", "/peat", true);
    // A relative path is ignored, so the state folder falls back on the one below HOME, as the
    // unset config folder does.
    setenv("XDG_STATE_HOME", "relative", true);
    unsetenv("XDG_CONFIG_HOME");
    setenv("XDG_CACHE_HOME", "/bog", true);
    const UserFolders folders = FindUserFolders();
    fmt::print(stderr, "{} {} {} {} {} {}", folders.Data.string(), folders.State.string(),
               folders.Config.string(), folders.Cache.string(),
               FindUserFolders("/fen").Data.string(), FindUserFolders("/fen").Cache.string());
    // Ends the child at once, without running the destructors and exit handlers it shares with the
    // test program.
    std::_Exit(0);
  };
  EXPECT_EXIT(printFolders(), testing::ExitedWithCode(0),
              "/peat/brindlemoor /moor/.local/state/brindlemoor /moor/.config/brindlemoor "
              "/bog/brindlemoor /fen /fen/cache");
}

}  // namespace
}  // namespace quarn
