#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "core/util/version.h"

int main(int argc, char** argv) {
  CLI::App app("A two-player tower-defence game.", "brindlemoor");
  app.set_version_flag("--version", fmt::format("Brindlemoor {}", quarn::AppVersion()));
  CLI11_PARSE(app, argc, argv);

  fmt::print("Brindlemoor has no window yet.\n");
  return 0;
}
