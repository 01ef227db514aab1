#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "core/util/pinned.h"

namespace quarn {

inline constexpr int FixedStepMs = 20;

/// Names an added handler, for removing it.
enum class HandlerToken : std::uint64_t { None };

/// The frame loop. Whatever acts over time adds a handler, and decides from the clock what is due.
///
/// A handler added during a pass first runs in the next; a removal takes effect when the next pass
/// starts. A handler that throws ends its pass, with an error line.
class UpdateSystem : Pinned {
 public:
  using Handler = std::function<void()>;

  enum class Order {
    NewestFirst,  // the running game
    OldestFirst,  // the headless simulation
  };

  explicit UpdateSystem(Order order = Order::NewestFirst) : _order(order) {}

  HandlerToken Add(Handler onUpdate) { return Add(_frame, std::move(onUpdate)); }
  HandlerToken AddFixed(Handler onFixedUpdate) { return Add(_fixed, std::move(onFixedUpdate)); }
  void Remove(HandlerToken token) { _frame.Removals.push_back(token); }
  void RemoveFixed(HandlerToken token) { _fixed.Removals.push_back(token); }

  /// One rendered frame: the fixed steps that fell due in `elapsedMs`, then the per-frame pass.
  void Advance(int elapsedMs);

  void RunFrame() { Run(_frame); }
  void RunFixedStep() { Run(_fixed); }

 private:
  struct Entry {
    HandlerToken Token;
    Handler Call;
  };

  struct Pass {
    std::deque<Entry> Entries;  // a deque, so that adding doesn't move the running handler
    std::vector<HandlerToken> Removals;
  };

  HandlerToken Add(Pass& pass, Handler handler);
  void Run(Pass& pass);

  Order _order;
  Pass _frame;
  Pass _fixed;
  std::uint64_t _added = 0;
  int _unsteppedMs = 0;
};

}  // namespace quarn
