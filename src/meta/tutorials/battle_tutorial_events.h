#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "commands/road/invoke_command_system.h"
#include "core/loop/scheduler.h"
#include "data/entities/battle_settings.h"
#include "data/match/match_context.h"

// The battle tutorial's scripted actions: the counted builds, its pauses and its mobs.

namespace quarn {

/// What the battle tutorial asks of the board's tower systems, which the battle floor provides.
class ITutorialTowers {
 public:
  virtual ~ITutorialTowers() = default;

  /// Places a tower of `towerId` for the local player on a free tile, paid as any other.
  virtual void SpawnTower(std::string_view towerId) = 0;
  /// While off, the battle rules refuse every stacking in the tutorial battle.
  virtual void SetStackEnabled(bool isEnabled) = 0;
  /// While off, the battle rules refuse every power-up in the tutorial battle.
  virtual void SetPowerUpEnabled(bool isEnabled) = 0;
};

/// The build button of the tutorial battle: it places the scripted towers, as many as allowed.
class BuildTowerTutorialSystem {
 public:
  BuildTowerTutorialSystem(ITutorialTowers& towers, const MatchContextProvider& match,
                           const TutorialSettingsEntity& settings)
      : _towers(towers), _match(match), _settings(settings) {}

  int EnableToBuild = 0;  // builds the button may still make

  /// A build that places nothing (no money, no free tile) uses none of the allowance.
  void BuildTower();

 private:
  ITutorialTowers& _towers;
  const MatchContextProvider& _match;
  const TutorialSettingsEntity& _settings;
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
