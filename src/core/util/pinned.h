#pragma once

namespace quarn {

/// Base of an object that others refer to, or that hands out callbacks bound to itself.
class Pinned {
 public:
  Pinned() = default;
  Pinned(const Pinned&) = delete;
  Pinned& operator=(const Pinned&) = delete;
};

}  // namespace quarn
