#pragma once

namespace quarn {

/// One visitor from several lambdas, for handling each message kind of a variant.
template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};

}  // namespace quarn
