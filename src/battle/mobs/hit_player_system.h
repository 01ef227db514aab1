#pragma once

#include "commands/mobs/mob_records.h"
#include "commands/road/invoke_command_system.h"

namespace quarn {

/// Reports a mob that has walked a board's whole path, which costs that board's player a life.
class HitPlayerSystem {
 public:
  explicit HitPlayerSystem(InvokeCommandSystem& invoker) : _invoker(invoker) {}

  /// The record's battle time becomes the mob's death.
  void HitPlayer(const Guid& playerGuid, const MobModel& mob) {
    HitPlayerCommandData hit{.Damage = 1, .MobGuid = mob.Guid};
    hit.PlayerId = playerGuid;
    _invoker.Invoke(hit);
  }

 private:
  InvokeCommandSystem& _invoker;
};

}  // namespace quarn
