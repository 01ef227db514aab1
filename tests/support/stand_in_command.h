#pragma once

#include <functional>

#include "commands/road/command.h"

namespace quarn {

/// Takes the place of a record's command, for tests of the road rather than of the rules.
template <class Record, RpcCommandType CommandType, SyncFlag Flag = SyncFlag::None>
struct StandInCommand {
  using Data = Record;
  static constexpr auto Type = CommandType;
  static constexpr auto Sync = Flag;

  Refusal Validate(const Data&) const { return Refused; }
  void Execute(const Data& data) const { OnRun(data); }
  void OfflineExecute(const Data& data) const { OnRun(data); }
  void OnlineExecute(const Data& data) const { OnRun(data); }

  std::function<void(const Data&)> OnRun = [](const Data&) {};
  Refusal Refused;
};

}  // namespace quarn
