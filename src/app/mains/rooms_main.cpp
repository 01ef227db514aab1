#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sched.h>

#include "app/mains/command_line.h"
#include "core/log/log_system.h"
#include "core/util/program.h"
#include "core/util/version.h"
#include "rooms/server/room_server_group.h"

namespace {

/// The CPUs this process may run on: a server for each carries as many rooms as they can.
std::size_t UsableCores() {
  cpu_set_t cpus;
  if (sched_getaffinity(0, sizeof cpus, &cpus) != 0) return 1;
  return static_cast<std::size_t>(std::max(CPU_COUNT(&cpus), 1));
}

/// The room server alone: listens until SIGTERM or SIGINT, then closes every connection.
int Run(int argc, char** argv) {
  CLI::App app("The room server of Brindlemoor's online battles.", "brindlemoor-rooms");
  app.set_version_flag("--version", fmt::format("Brindlemoor {}", quarn::AppVersion()));
  quarn::RoomServerOptions options;
  app.add_option("--listen", options.Listen, "ADDRESS:PORT to listen on; port 0 picks one")
      ->capture_default_str();
  app.add_option("--rooms", options.MaxRooms,
                 "rooms each server holds at most; one core carries about this many at people's "
                 "rate")
      ->capture_default_str()
      ->check(CLI::Range(1, 2047));
  std::size_t cores = 1;
  app.add_option("--cores", cores,
                 "servers, a thread each, on this port and the ones after it, which send clients "
                 "to each other; 0: one for each CPU the process may run on")
      ->capture_default_str()
      ->check(CLI::Range(0, 256));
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

  quarn::RoomServerGroup servers;
  servers.Start(options, cores == 0 ? UsableCores() : cores);
  const std::vector<std::string> addresses = servers.ListenAddresses();
  fmt::print("listening on {}\n", addresses.front());
  if (addresses.size() > 1) {
    fmt::print("with {} more server{}, to which it sends clients on: {}\n", addresses.size() - 1,
               addresses.size() > 2 ? "s" : "",
               fmt::join(addresses.begin() + 1, addresses.end(), ", "));
  }
  std::fflush(stdout);

  int signal = 0;
  sigwait(&stopSignals, &signal);
  servers.Stop();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return quarn::RunTellingFailures("brindlemoor-rooms", Run, argc, argv);
}
