#pragma once

#include <cstdio>
#include <exception>

namespace quarn {

/// Every program's exit status for a command line it can't follow: an unknown option, a missing
/// or unfit value.
inline constexpr int BadCommandLineExit = 2;

/// A program's whole body, run so that whatever it throws is told on the console under the
/// program's name, with exit status 1, rather than left to std::terminate.
inline int RunTellingFailures(const char* program, int (*body)(int, char**), int argc,
                              char** argv) noexcept {
  try {
    return body(argc, argv);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s: %s\n", program, failure.what());
    return 1;
  }
}

}  // namespace quarn
