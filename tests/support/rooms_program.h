#pragma once

#include <csignal>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quarn {

/// The program beside this test binary, started with a pipe on its standard output.
class RoomsProgram {
 public:
  RoomsProgram() {
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brindlemoor-rooms";
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string path = program.string();
    char* argv[] = {const_cast<char*>(path.c_str()), const_cast<char*>("--listen"),
                    const_cast<char*>("127.0.0.1:0"), nullptr};
    if (posix_spawn(&_pid, path.c_str(), &actions, nullptr, argv, environ) != 0) _pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    _output = pipeEnds[0];
  }

  ~RoomsProgram() {
    if (_pid > 0) kill(_pid, SIGKILL), waitpid(_pid, nullptr, 0);
    if (_output >= 0) close(_output);
  }

  /// The first line it prints, or what it printed by the deadline.
  std::string FirstLine() {
    std::string line;
    pollfd wait{_output, POLLIN, 0};
    while (line.find('\n') == std::string::npos && poll(&wait, 1, 10'000) > 0) {
      char chunk[128];
      const ssize_t got = read(_output, chunk, sizeof chunk);
      if (got <= 0) break;
      line.append(chunk, static_cast<std::size_t>(got));
    }
    return line;
  }

  /// Where it says it listens, as "ADDRESS:PORT"; empty if it said nothing of the kind.
  std::string ListenAddress() {
    constexpr std::string_view Prefix = "listening on ";
    const std::string line = FirstLine();
    if (!line.starts_with(Prefix) || line.find('\n') == std::string::npos) return {};
    return line.substr(Prefix.size(), line.find('\n') - Prefix.size());
  }

  /// Its exit status after SIGTERM; -1 if it had to be killed.
  int Terminate() {
    kill(_pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 10'000; ++i) {
      if (waitpid(_pid, &status, WNOHANG) == _pid) {
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      usleep(1000);
    }
    return -1;
  }

  bool IsRunning() const { return _pid > 0; }

 private:
  pid_t _pid = -1;
  int _output = -1;
};

}  // namespace quarn
