#pragma once

#include <functional>
#include <string_view>

#include "commands/road/invoke_command_system.h"
#include "data/player/game_context.h"

namespace quarn {

/// Runs an action at most so many times per player save; the counts live in the offline context.
class LimitedActionSystem : Pinned {
 public:
  LimitedActionSystem(const OfflineContext& offline, InvokeCommandSystem& invoker)
      : _offline(offline), _invoker(invoker) {}

  /// Runs `action` (which may be empty) and counts it, unless `actionName` has run `limit` times.
  /// The action runs before the count is raised.
  void InvokeSingle(std::string_view actionName, int limit, const std::function<void()>& action);
  void InvokeSingle(std::string_view actionName, const std::function<void()>& action) {
    InvokeSingle(actionName, 1, action);
  }

  /// How often `actionName` has run; 0 for one never run.
  int Count(std::string_view actionName) const;

 private:
  const OfflineContext& _offline;
  InvokeCommandSystem& _invoker;
};

}  // namespace quarn
