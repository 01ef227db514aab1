#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

namespace quarn {

/// A number from the environment, for the length of a long run, or `otherwise`.
inline std::int64_t FromEnvironment(const char* name, std::int64_t otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::stoll(value) : otherwise;
}

}  // namespace quarn
