#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "core/util/version.h"

namespace {

constexpr const char* NoWindowYet = "Brindlemoor has no window yet.";

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("A two-player tower-defence game.", "brindlemoor");
  app.set_version_flag("--version", fmt::format("Brindlemoor {}", quarn::AppVersion()));
  app.footer(NoWindowYet);
  CLI11_PARSE(app, argc, argv);

  fmt::print("{}\n", NoWindowYet);
  return 0;
}
