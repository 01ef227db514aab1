#include <cstring>

#include <gmock/gmock.h>
#include <poll.h>

#include "game_program.h"
#include "support/temp_folder.h"

namespace quarn {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// Each is refused before a window opens, with a line that says why and the one code for them all.
TEST(CommandLine, AnyLineTheGameCantFollowEndsItWithOneCodeAndAReason) {
  const TempFolder folder;
  const std::vector<std::vector<std::string>> lines = {
      {"--no-such-option"},
      {"--data-dir"},
      {"--dev", "NoSuchSwitch"},
      {"--dev", "AdditionalHardMoney=lots"},
      {"stray"},
  };
  for (const std::vector<std::string>& line : lines) {
    const fs::path output = folder.Path / ("output-" + std::to_string(&line - lines.data()));
    GameProgram game(line, output);
    EXPECT_EQ(game.WaitForExit(60s), 2) << line[0] << ReadAll(output);
    EXPECT_THAT(ReadAll(output), Not(testing::IsEmpty())) << line[0];
  }
  const fs::path help = folder.Path / "help";
  GameProgram game({"--help"}, help);
  EXPECT_EQ(game.WaitForExit(60s), 0);
  EXPECT_THAT(ReadAll(help), HasSubstr("--dev"));
}

// The other programs say the same of a line they can't follow.
TEST(CommandLine, EveryProgramEndsALineItCantFollowWithTheSameCode) {
  const TempFolder folder;
  const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  for (const char* program : {"brindlemoor-sim", "brindlemoor-rooms", "brindlemoor-twin"}) {
    const fs::path output = folder.Path / program;
    ChildProgram child({(bin / program).string(), "--no-such-option"}, output);
    EXPECT_EQ(child.WaitForExit(60s), 2) << program << ReadAll(output);
    EXPECT_THAT(ReadAll(output), HasSubstr("no-such-option")) << program;
  }
}

// The switches that log every command, which the help offers, start the game and log.
TEST(CommandLine, TheSwitchesThatLogCommandsStartTheGame) {
  for (const auto& [name, detail] : {std::pair{"LogCommands", "[RPC] Run command: "},
                                     std::pair{"LogCommandsWithDetails", "With params: "}}) {
    const TempFolder data;
    const fs::path output = data.Path / "output.txt";
    GameProgram game({"--data-dir", data.Path.string(), "--dev", "OfflineMode", "--dev", name},
                     output);
    EXPECT_TRUE(AwaitOutput(game, output, detail, 120s)) << name << ReadAll(output);
    EXPECT_EQ(game.Terminate(), 0) << name << ReadAll(output);
    EXPECT_THAT(ReadAll(output), HasSubstr("[DevSettings] Log all commands")) << name;
  }
}

/// An X server of its own, on a display it picks, for as long as it lives; none where Xvfb is not
/// installed.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const fs::path& output) {
    int pipe[2];
    if (::pipe(pipe) != 0) return;
    // Xvfb writes the display it took to the descriptor given, here 3.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], 3);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<std::string> arguments = {"Xvfb", "-displayfd", "3", "-nolisten",
                                          "tcp",  "-screen",    "0", "1024x1024x24"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&_pid, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    pollfd ready{.fd = pipe[0], .events = POLLIN};
    char number[16] = {};
    if (_pid > 0 && poll(&ready, 1, 30'000) == 1 && read(pipe[0], number, sizeof number - 1) > 0) {
      _display = ":" + std::string(number, std::strcspn(number, "\n"));
    }
    close(pipe[0]);
  }

  ~VirtualDisplay() {
    if (_pid > 0) kill(_pid, SIGTERM), waitpid(_pid, nullptr, 0);
  }

  /// Empty when there is none.
  const std::string& Name() const { return _display; }

 private:
  pid_t _pid = -1;
  std::string _display;
};

// On a real display, drawn by OpenGL, the game's clock alone drives the animations, as it does
// offscreen: another animation driver would say so at the start.
TEST(CommandLine, OnARealDisplayTheGameStartsWithoutAWarning) {
  const TempFolder data;
  const VirtualDisplay display(data.Path / "xvfb.txt");
  if (display.Name().empty()) GTEST_SKIP() << "no Xvfb here: " << ReadAll(data.Path / "xvfb.txt");
  const fs::path output = data.Path / "output.txt";
  GameProgram game({"--data-dir", data.Path.string(), "--dev", "OfflineMode", "--dev",
                    "SkipBattleTutorial", "--dev", "SkipMenuTutorial"},
                   output,
                   {"DISPLAY=" + display.Name(), "QT_QPA_PLATFORM=xcb", "QT_QUICK_BACKEND",
                    "QSG_RENDER_LOOP", "LIBGL_ALWAYS_SOFTWARE=1"});
  ASSERT_TRUE(AwaitOutput(game, output, "Task GameLoaded finished", 120s)) << ReadAll(output);
  ASSERT_TRUE(RunFor(game, 3000)) << ReadAll(output);  // the menu, drawn frame after frame
  EXPECT_EQ(game.Terminate(), 0) << ReadAll(output);
  const std::string printed = ReadAll(output);
  EXPECT_THAT(printed, Not(HasSubstr("QUnifiedTimer"))) << printed;
  EXPECT_THAT(printed, Not(HasSubstr("error: "))) << printed;
}

}  // namespace
}  // namespace quarn
