#pragma once

#include <optional>

#include <CLI/CLI.hpp>

#include "core/util/program.h"

namespace quarn {

/// Reads a program's command line. Help and the version are printed and end the program with 0; a
/// line that doesn't parse is told on standard error and ends it with `BadCommandLineExit`,
/// whatever the parser's own code for that fault. Empty when the program goes on.
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : BadCommandLineExit;
  }
}

}  // namespace quarn
