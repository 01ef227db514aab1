#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quarn {

/// A program started from this test, with all it prints appended to a file. It is killed when the
/// test lets go of it.
class ChildProgram {
 public:
  /// `environment` changes this process's for the child: "NAME=VALUE" sets, a bare "NAME" unsets.
  ChildProgram(std::vector<std::string> arguments, const std::filesystem::path& output,
               const std::vector<std::string>& environment = {}) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
      if (!IsChanged(*variable, environment)) variables.emplace_back(*variable);
    }
    for (const std::string& change : environment) {
      if (change.find('=') != std::string::npos) variables.push_back(change);
    }
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(variables);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
  }

  ~ChildProgram() { Kill(); }
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  bool IsRunning() { return _pid > 0 && !Reap(WNOHANG); }

  /// Killed without a word, as by a power cut or the system's killer of processes.
  void Kill() {
    if (_pid > 0) kill(_pid, SIGKILL), waitpid(_pid, nullptr, 0);
    _pid = -1;
  }

  /// Its exit status once it has ended by itself within `limit`; -1 for a signal, none if it
  /// still runs.
  std::optional<int> WaitForExit(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      if (_pid <= 0 || Reap(WNOHANG)) return _status;
      usleep(1000);
    }
    return std::nullopt;
  }

  /// Its exit status after SIGTERM; -1 if it had to be killed.
  int Terminate() {
    if (_pid <= 0) return _status.value_or(-1);
    kill(_pid, SIGTERM);
    if (const std::optional<int> status = WaitForExit(std::chrono::seconds(30))) return *status;
    Kill();
    return -1;
  }

 private:
  static bool IsChanged(std::string_view variable, const std::vector<std::string>& changes) {
    const std::string_view name = variable.substr(0, variable.find('='));
    for (const std::string& change : changes) {
      if (std::string_view(change).substr(0, change.find('=')) == name) return true;
    }
    return false;
  }

  static std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
  }

  /// True once it has ended.
  bool Reap(int options) {
    int status = 0;
    if (waitpid(_pid, &status, options) != _pid) return false;
    _pid = -1;
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
  }

  pid_t _pid = -1;
  std::optional<int> _status;
};

/// The game program beside this test binary. The environment of the window tests (offscreen, the
/// software renderer) is passed on, but for what `environment` changes.
class GameProgram : public ChildProgram {
 public:
  GameProgram(const std::vector<std::string>& arguments, const std::filesystem::path& output,
              const std::vector<std::string>& environment = {})
      : ChildProgram(WithProgram(arguments), output, WithoutLeakChecks(environment)) {}

 private:
  static std::vector<std::string> WithProgram(const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brindlemoor").string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return all;
  }

  // Qt's own objects outlive the program's end; under the sanitizers that is no fault of its.
  static std::vector<std::string> WithoutLeakChecks(std::vector<std::string> environment) {
    const char* options = std::getenv("ASAN_OPTIONS");
    environment.push_back(std::string("ASAN_OPTIONS=") + (options ? options : "") +
                          (options && *options ? ":" : "") + "detect_leaks=0");
    return environment;
  }
};

/// Runs until `ms` of real time have passed, or the program ends on its own; true if it still runs.
inline bool RunFor(ChildProgram& program, int ms) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < until) {
    if (!program.IsRunning()) return false;
    usleep(1000);
  }
  return program.IsRunning();
}

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream input(file);
  std::stringstream text;
  text << input.rdbuf();
  return text.str();
}

/// Waits, for at most `limit` of real time, until the program has printed `text`; false if it
/// ended or the time ran out first.
inline bool AwaitOutput(ChildProgram& program, const std::filesystem::path& output,
                        std::string_view text, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (ReadAll(output).find(text) != std::string::npos) return true;
    if (!program.IsRunning()) return ReadAll(output).find(text) != std::string::npos;
    usleep(20'000);
  }
  return false;
}

}  // namespace quarn
