#pragma once

#include <optional>

#include "battle/results/battle_results_service.h"
#include "battle/state/sound_system.h"
#include "commands/road/invoke_command_system.h"

namespace quarn {

/// Shows a finished battle's result, and has it booked.
class BattleResultsSystem {
 public:
  using ShownResults = StreamBehaviorBase<std::optional<BattleResultModel>>;

  BattleResultsSystem(const BattleResultsService& service, const MatchContextProvider& match,
                      const OfflineContext& offline, SoundSystem& sound,
                      InvokeCommandSystem& invoker, const ITimeProvider& time)
      : _service(service),
        _match(match),
        _offline(offline),
        _sound(sound),
        _invoker(invoker),
        _time(time) {}

  /// What the results dialog should show; none while it is hidden.
  const ShownResults& Results() const { return _results; }

  void OnBattleFinish();
  void HideBattleResults();

 private:
  const BattleResultsService& _service;
  const MatchContextProvider& _match;
  const OfflineContext& _offline;
  SoundSystem& _sound;
  InvokeCommandSystem& _invoker;
  const ITimeProvider& _time;
  ShownResults _results;
};

}  // namespace quarn
