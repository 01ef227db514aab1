#pragma once

#include "battle/lifecycle/connect_to_battle_system.h"
#include "meta/analytics/battle_analytics_system.h"
#include "meta/tutorials/tutorial_overlay.h"

// The menu tutorial, steps 20 to 22: a hand on the battle button until the player starts a
// battle or opens another screen.

namespace quarn {

/// Calls back at the first status of a battle being joined, run or ended; at once if one holds.
class StartBattleTriggerSystem : Pinned {
 public:
  explicit StartBattleTriggerSystem(const MatchContextProvider& match) : _match(match) {}

  void StartListenTrigger(std::function<void()> callback);
  void Release();

 private:
  const MatchContextProvider& _match;
  Subscription _status;
  std::function<void()> _callback;
};

/// Calls back at the first opened menu other than the main one.
class ChangeMenuTriggerSystem : Pinned {
 public:
  explicit ChangeMenuTriggerSystem(const OpenMenuSystem& menus);

  void StartListenTrigger(std::function<void()> callback) { _callback = std::move(callback); }
  void Release() { _callback = nullptr; }

 private:
  void OnMenuOpened(MenuType menu);

  std::function<void()> _callback;
  Subscription _opened;
};

/// The start-battle buttons while the menu tutorial's gate is open: a random battle at once,
/// without the battle dialogs or the co-op ticket check.
class StartBattleTutorialSystem {
 public:
  StartBattleTutorialSystem(OfflineContext& offline, BattleAnalyticsSystem& analytics,
                            ConnectToBattleSystem& connect)
      : _offline(offline), _analytics(analytics), _connect(connect) {}

  void StartBattle(BattleType battleType);

 private:
  OfflineContext& _offline;
  BattleAnalyticsSystem& _analytics;
  ConnectToBattleSystem& _connect;
};

/// What the menu steps use.
struct MenuTutorialPorts {
  TutorialSystem& Tutorial;
  const TutorialService& Gates;
  Scheduler& Timers;
  TutorialOverlay& Overlay;
  StartBattleTriggerSystem& StartBattleTrigger;
  ChangeMenuTriggerSystem& ChangeMenuTrigger;
  InvokeCommandSystem& Invoker;
};

/// Step 20: hands straight on.
class StartMenuStepTutorialSystem final : public TutorialStepBase {
 public:
  explicit StartMenuStepTutorialSystem(MenuTutorialPorts& ports)
      : TutorialStepBase(BattleTutorialStep::StartMenuTutorial, ports.Tutorial, ports.Gates,
                         ports.Timers) {}

 protected:
  void StartTutorial() override { DoneTutorial(); }
};

/// Step 21: the hand on the battle button.
class StartBattleStepTutorialSystem final : public TutorialStepBase {
 public:
  explicit StartBattleStepTutorialSystem(MenuTutorialPorts& ports)
      : TutorialStepBase(BattleTutorialStep::StartPvpButtonTutorial, ports.Tutorial, ports.Gates,
                         ports.Timers),
        _ports(ports) {}

 protected:
  void StartTutorial() override;

 private:
  void Complete();

  MenuTutorialPorts& _ports;
};

/// Step 22: records the menu tutorial as shown.
class FinishMenuStepTutorialSystem final : public TutorialStepBase {
 public:
  explicit FinishMenuStepTutorialSystem(MenuTutorialPorts& ports)
      : TutorialStepBase(BattleTutorialStep::FinishTutorialMenu, ports.Tutorial, ports.Gates,
                         ports.Timers),
        _ports(ports) {}

 protected:
  void StartTutorial() override;

 private:
  MenuTutorialPorts& _ports;
};

}  // namespace quarn
