#pragma once

namespace quarn {

/// One visitor from several lambdas, for handling each message kind of a variant.
template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
// Said outright for the compilers that don't yet deduce an aggregate's arguments.
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace quarn
