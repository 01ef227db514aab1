/*
 * Counts how often named actions have run and stops them at a limit, reading the counts directly
 * but raising them only through a command.
 */
#include "meta/limited_actions/limited_action_system.h"

#include "commands/profile/profile_records.h"

namespace quarn {

int LimitedActionSystem::Count(std::string_view actionName) const {
  const int* count = Find(_offline.LimitedActions, actionName);
  return count ? *count : 0;
}

void LimitedActionSystem::InvokeSingle(std::string_view actionName, int limit,
                                       const std::function<void()>& action) {
  // With a limit of 2, counts 0 and 1 let the action run; a limit of 0 never does.
  if (Count(actionName) >= limit) return;
  if (action) action();
  IncrementLimitedActionCommandData record;
  record.ActionName = std::string(actionName);
  _invoker.Invoke(std::move(record));
}

}  // namespace quarn
