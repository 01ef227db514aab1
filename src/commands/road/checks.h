#pragma once

#include <cmath>
#include <initializer_list>

#include "commands/road/command.h"

// For `Validate`. A peer's record can hold anything, and what a command stores is used for the rest
// of the battle.

namespace quarn {

/// One thing that must hold of a record.
struct Requirement {
  bool IsMet;
  const char* Otherwise;
};

/// Refuses with the first requirement that isn't met. All are evaluated.
inline Refusal Require(std::initializer_list<Requirement> requirements) {
  for (const Requirement& requirement : requirements) {
    if (!requirement.IsMet) return requirement.Otherwise;
  }
  return std::nullopt;
}

/// Finite and not negative.
inline bool IsMeasure(float value) {
  return std::isfinite(value) && value >= 0;
}

inline bool IsFraction(float value) {
  return value >= 0 && value <= 1;
}

}  // namespace quarn
