#include <iostream>
#include <string>

#include "core/text/hex.h"
#include "net/wire/codec.h"

namespace {

std::string Echo(const std::string& line) {
  const std::optional message = quarn::ParseHex(line);
  if (!message) return "error";
  try {
    const std::optional record = quarn::Decode(*message);
    return record ? quarn::ToHex(quarn::Encode(*record)) : "null";
  } catch (const quarn::WireError&) {
    return "error";
  }
}

}  // namespace

/// Answers each line of hex with that message decoded and encoded again, "null" or "error".
int main() {
  for (std::string line; std::getline(std::cin, line);) std::cout << Echo(line) << std::endl;
  return 0;
}
