#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "battle/towers/tower_systems.h"
#include "commands/road/invoke_command_system.h"
#include "core/loop/scheduler.h"
#include "data/entities/battle_settings.h"
#include "data/match/match_context.h"

// The battle tutorial's scripted actions: the counted builds, its pauses and its mobs.

namespace quarn {

/// The build button of the tutorial battle: it places the scripted towers, as many as allowed.
class BuildTowerTutorialSystem {
 public:
  BuildTowerTutorialSystem(SpawnTowerSystem& towers, const MatchContextProvider& match,
                           const TutorialSettingsEntity& settings)
      : _towers(towers), _match(match), _settings(settings) {}

  /// Builds the button may still make.
  int EnableToBuild() const { return _enableToBuild; }
  void SetEnableToBuild(int count) {
    _enableToBuild = count;
    _changed.OnNext(count);
  }
  /// The allowance, each time it is set: whether the build button takes a press changes with it.
  const StreamBase<int>& Changed() const { return _changed; }

  /// A build that places nothing (no money, no free tile) uses none of the allowance.
  void BuildTower();

 private:
  SpawnTowerSystem& _towers;
  const MatchContextProvider& _match;
  const TutorialSettingsEntity& _settings;
  int _enableToBuild = 0;
  StreamBase<int> _changed;
};

/// Stops the tutorial battle for a message, and lets it go on.
class PauseTutorialBattleSystem {
 public:
  PauseTutorialBattleSystem(Scheduler& timers, InvokeCommandSystem& invoker,
                            const ITimeProvider& time)
      : _timers(timers), _invoker(invoker), _time(time) {}

  /// Disposing of the answer calls the pause off.
  Subscription Pause(std::int64_t pauseAfterMs, std::function<void()> onPauseCallback);
  void Resume();

 private:
  Scheduler& _timers;
  InvokeCommandSystem& _invoker;
  const ITimeProvider& _time;
};

/// Sends scripted mobs down the local player's path.
class SpawnMobsTutorialSystem {
 public:
  SpawnMobsTutorialSystem(const MatchContextProvider& match, const ITimeProvider& time,
                          InvokeCommandSystem& invoker, GuidSource& guids)
      : _match(match), _time(time), _invoker(invoker), _guids(guids) {}

  void SpawnMobs(const std::string& mobId, int count);

 private:
  const MatchContextProvider& _match;
  const ITimeProvider& _time;
  InvokeCommandSystem& _invoker;
  GuidSource& _guids;
};

}  // namespace quarn
