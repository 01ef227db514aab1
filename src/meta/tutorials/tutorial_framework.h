#pragma once

#include <functional>
#include <vector>

#include "battle/state/open_menu_system.h"
#include "commands/road/command_data.h"
#include "core/log/dev_settings.h"
#include "core/loop/scheduler.h"
#include "data/player/game_context.h"
#include "meta/analytics/menu_analytics_system.h"

// The two tutorials are chains of numbered steps. A step system runs when the step stream
// announces its number, at most once an app run, and hands on to the next number when done.

namespace quarn {

/// The steps of both chains: the battle tutorial 1 to 5, the menu tutorial 20 to 22.
enum class BattleTutorialStep {
  None = 0,
  StartTutorialBattle = 1,
  BuildTowersTutorial = 2,
  StackTowersTutorial = 3,
  PowerUpTowersTutorial = 4,
  FinishTutorialBattle = 5,
  StartMenuTutorial = 20,
  StartPvpButtonTutorial = 21,
  FinishTutorialMenu = 22,
};

/// Announces the running step; `None` between tutorials. New listeners hear the current one.
using TutorialStepStream = StreamBehaviorBase<BattleTutorialStep>;

/// Whether a tutorial must show: only to a player who has fought no counted battle yet.
class TutorialService {
 public:
  TutorialService(const PrivateOnlineContext& account, const DevSettings& dev)
      : _account(account), _dev(dev) {}

  bool IsBattleTutorialMushShow() const {
    return IsNew() && !_account.HasBattleTutorialBeenShown && !_dev.SkipBattleTutorial;
  }
  bool MenuTutorialMustShow() const {
    return IsNew() && !_account.HasMenuTutorialBeenShown && !_dev.SkipMenuTutorial;
  }

 private:
  bool IsNew() const { return _account.BattlesVsBots == 0 && _account.BattlesVsPlayers == 0; }

  const PrivateOnlineContext& _account;
  const DevSettings& _dev;
};

/// Starts, advances and ends the chains.
class TutorialSystem {
 public:
  TutorialSystem(TutorialStepStream& steps, OpenMenuSystem& menus, const TutorialService& gates,
                 TutorialAnalyticsSystem& analytics)
      : _steps(steps), _menus(menus), _gates(gates), _analytics(analytics) {}

  const TutorialStepStream& Steps() const { return _steps; }

  /// When loading is over.
  void StartBattleTutorial();
  void StartMenuTutorial();
  void OnStepDone(BattleTutorialStep step);

  /// Leaves the steps between untaken, without reporting them as completed.
  void SkipTo(BattleTutorialStep step) { _steps.OnNext(step); }

  void HandleRpcCommandCompleted(const RpcCommandData& record);

 private:
  TutorialStepStream& _steps;
  OpenMenuSystem& _menus;
  const TutorialService& _gates;
  TutorialAnalyticsSystem& _analytics;
};

/// One step of a chain. Whether it takes part in this app run is decided once, by `Subscribe`.
class TutorialStepBase : Pinned {
 public:
  virtual ~TutorialStepBase() = default;

  BattleTutorialStep Step() const { return _step; }

  /// Listens for the step, when its chain's gate is open now.
  void Subscribe();

  /// Whether the step has started and not yet finished.
  bool IsRunning() const { return _isRunning; }

 protected:
  TutorialStepBase(BattleTutorialStep step, TutorialSystem& tutorial, const TutorialService& gates,
                   Scheduler& timers)
      : _step(step), _tutorial(tutorial), _gates(gates), _timers(timers) {}

  virtual void StartTutorial() = 0;

  /// Ends this step and announces the next.
  void DoneTutorial();

  /// Runs `action` once, `delayMs` from now, from the frame loop, unless the step is stopped.
  void RunWithDelay(std::function<void()> action, std::int64_t delayMs);

  /// Drops the step's pending delays; it won't finish by itself any more.
  void StopDelays() { _delays.clear(); }

  TutorialSystem& Tutorial() { return _tutorial; }

 private:
  bool IsMenuStep() const { return static_cast<int>(_step) >= 20; }

  BattleTutorialStep _step;
  TutorialSystem& _tutorial;
  const TutorialService& _gates;
  Scheduler& _timers;
  Subscription _stepSubscription;
  std::vector<Subscription> _delays;
  bool _isRunning = false;
};

}  // namespace quarn
