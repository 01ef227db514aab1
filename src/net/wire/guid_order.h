#pragma once

#include <algorithm>

#include "core/random/guid.h"

namespace quarn {

/// Between the order of the text form and that of the wire, where the first three groups are
/// little-endian.
inline Guid SwapByteOrder(Guid guid) {
  const auto bytes = guid.Bytes.begin();
  std::reverse(bytes, bytes + 4);
  std::reverse(bytes + 4, bytes + 6);
  std::reverse(bytes + 6, bytes + 8);
  return guid;
}

}  // namespace quarn
