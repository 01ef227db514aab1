#include "meta/limited_actions/limited_action_commands.h"

#include "commands/profile/profile_records.h"
#include "core/util/numbers.h"

namespace quarn {
namespace {

/// Counts stay on this device, saved with the offline context; they only grow.
struct IncrementLimitedActionCommand {
  using Data = IncrementLimitedActionCommandData;
  static constexpr auto Type = RpcCommandType::Local;
  static constexpr auto Sync = SyncFlag::SaveOnly;

  OfflineContext& Offline;

  void Execute(const Data& data) const {
    int& count = Offline.LimitedActions[data.ActionName.Value()];
    count = SaturatingAdd(count, 1);
  }
};

}  // namespace

void AddLimitedActionCommands(RpcCommandProvider& provider, OfflineContext& offline) {
  provider.Add(IncrementLimitedActionCommand{offline});
}

}  // namespace quarn
