#include <csignal>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "app/mains/command_line.h"
#include "core/log/log_system.h"
#include "core/util/program.h"
#include "core/util/version.h"
#include "rooms/server/room_server_thread.h"

namespace {

/// The room server alone: listens until SIGTERM or SIGINT, then closes every connection.
int Run(int argc, char** argv) {
  CLI::App app("The room server of Brindlemoor's online battles.", "brindlemoor-rooms");
  app.set_version_flag("--version", fmt::format("Brindlemoor {}", quarn::AppVersion()));
  quarn::RoomServerOptions options;
  app.add_option("--listen", options.Listen, "ADDRESS:PORT to listen on; port 0 picks one")
      ->capture_default_str();
  app.add_option("--rooms", options.MaxRooms,
                 "rooms held at most; one core carries about this many at people's rate")
      ->capture_default_str()
      ->check(CLI::Range(1, 2047));
  if (const std::optional<int> exit = quarn::ParseCommandLine(app, argc, argv)) return *exit;

  quarn::ConsoleLog log;
  quarn::Log::Init(&log);

  // Blocked before the server's thread starts, so that it inherits the mask and the signals
  // wait for sigwait here.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  quarn::RoomServerThread server;
  server.Start(options);
  fmt::print("listening on {}\n", server.ListenAddress());
  std::fflush(stdout);

  int signal = 0;
  sigwait(&stopSignals, &signal);
  server.Stop();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return quarn::RunTellingFailures("brindlemoor-rooms", Run, argc, argv);
}
