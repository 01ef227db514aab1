#pragma once

#include <utility>

// A grid's cells are numbered row by row. Nothing here checks bounds.

namespace quarn {

/// The cell's (x, y).
constexpr std::pair<int, int> Get2dPosition(int width, int index) {
  return {index % width, index / width};
}

constexpr int Get1dPosition(int width, int x, int y) {
  return x + y * width;
}

}  // namespace quarn
