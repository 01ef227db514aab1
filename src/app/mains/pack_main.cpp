/*
 * Loads one file relative to the working directory, runs it through the scrambler and writes the
 * result; bad usage exits with 2, a failed read or write with 1.
 */
#include <exception>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

#include "core/device/resources.h"
#include "core/text/scrambler.h"

namespace {

void Pack(const char* sourcePath, const char* targetPath) {
  const auto text = quarn::FolderResources(".").Load(sourcePath);
  if (!text) throw std::runtime_error("can't be read");
  const std::string scrambled = quarn::EncryptDecrypt(*text);

  std::ofstream target(targetPath, std::ios::binary);
  target << scrambled << std::flush;
  // The flush above pushes buffered bytes out first, so this one check catches a failed open and a
  // failed write.
  if (!target) throw std::runtime_error(fmt::format("can't be written to {}", targetPath));
}

}  // namespace

// The build's tool that scrambles one game-data file, or unscrambles it.
int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "Usage: brindlemoor-pack SOURCE TARGET\n");
    return 2;
  }
  try {
    Pack(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[1], error.what());
    return 1;
  }
}
