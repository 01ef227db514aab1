#pragma once

#include "battle/state/game_state_observer_system.h"
#include "battle/state/local_context.h"
#include "data/game_data/game_data_provider.h"
#include "data/game_data/map_repository.h"
#include "meta/tutorials/battle_tutorial_events.h"
#include "meta/tutorials/tutorial_overlay.h"
#include "meta/tutorials/tutorial_triggers.h"

// The battle tutorial's script, steps 1 to 5. Each waits on a trigger or a timer and never on
// anything else; a tutorial battle that ends early (lost, or left) goes straight to the last step.

namespace quarn {

/// What the battle steps use.
struct BattleTutorialPorts {
  TutorialSystem& Tutorial;
  const TutorialService& Gates;
  Scheduler& Timers;
  TutorialOverlay& Overlay;
  const TutorialSettingsEntity& Settings;
  MatchContextProvider& Match;
  StackTowersTutorialService& StackGate;
  PowerUpTowerTutorialService& PowerUpGate;
  BuildTowerTutorialSystem& Builds;
  PauseTutorialBattleSystem& Pauses;
  SpawnMobsTutorialSystem& Mobs;
  BuildTowerTriggerSystem& BuildTrigger;
  MobsKillTriggerSystem& KillTrigger;
  PowerUpTowerTriggerSystem& PowerUpTrigger;
  StackTowersTriggerSystem& StackTrigger;
};

/// What the first step needs to make the battle.
struct TutorialBattleJoinPorts {
  const GameDataProvider& GameData;
  const OnlineContext& Player;
  LocalContext& Local;
  const ReactiveProperty<quarn::GameState>& GameState;
  InvokeCommandSystem& Invoker;
  const ITimeProvider& Time;
  MapRepository& Maps;
  RandomService& Random;
};

/// A battle step, which can be called off when its battle ends under it.
class TutorialBattleStepBase : public TutorialStepBase {
 public:
  /// Drops the step's delays and pending pause; it won't go on.
  void Stop() {
    StopDelays();
    _pause.Dispose();
  }

 protected:
  TutorialBattleStepBase(BattleTutorialStep step, BattleTutorialPorts& ports)
      : TutorialStepBase(step, ports.Tutorial, ports.Gates, ports.Timers), Ports(ports) {}

  void PauseAfterTimeout(std::function<void()> onPause) {
    _pause = Ports.Pauses.Pause(Ports.Settings.DefaultPauseTimeoutMs, std::move(onPause));
  }
  void Message(std::string_view key) { Ports.Overlay.ShowMessage(std::string(key)); }

  BattleTutorialPorts& Ports;

 private:
  Subscription _pause;
};

/// Step 1: makes the offline battle against an idle bot, and waits for it to start.
class StartStepTutorialSystem final : public TutorialBattleStepBase {
 public:
  StartStepTutorialSystem(BattleTutorialPorts& ports, TutorialBattleJoinPorts join)
      : TutorialBattleStepBase(BattleTutorialStep::StartTutorialBattle, ports), _join(join) {}

 protected:
  void StartTutorial() override;

 private:
  void StartBattle();

  TutorialBattleJoinPorts _join;
  Subscription _status;
  Subscription _connection;
  bool _isInBattle = false;
  bool _isJoining = false;
};

/// Step 2: one tower against one mob, then three more against five.
class BuildTowersStepTutorialSystem final : public TutorialBattleStepBase {
 public:
  explicit BuildTowersStepTutorialSystem(BattleTutorialPorts& ports)
      : TutorialBattleStepBase(BattleTutorialStep::BuildTowersTutorial, ports) {}

 protected:
  void StartTutorial() override;

 private:
  void OnFirstPause();
  void OnFirstBuilt();
  void OnFirstKilled();
  void OnMorePause();
  void OnMoreBuilt();
};

/// Step 3: two stackings, then five mobs.
class StackTowersStepTutorialSystem final : public TutorialBattleStepBase {
 public:
  explicit StackTowersStepTutorialSystem(BattleTutorialPorts& ports)
      : TutorialBattleStepBase(BattleTutorialStep::StackTowersTutorial, ports) {}

 protected:
  void StartTutorial() override;
};

/// Step 4: one power-up, then ten mobs.
class PowerUpTowersStepTutorialSystem final : public TutorialBattleStepBase {
 public:
  explicit PowerUpTowersStepTutorialSystem(BattleTutorialPorts& ports)
      : TutorialBattleStepBase(BattleTutorialStep::PowerUpTowersTutorial, ports) {}

 protected:
  void StartTutorial() override;
};

/// Step 5: the closing popup, whose button ends the battle tutorial.
class FinishStepTutorialSystem final : public TutorialBattleStepBase {
 public:
  FinishStepTutorialSystem(BattleTutorialPorts& ports, InvokeCommandSystem& invoker,
                           LocalContext& local)
      : TutorialBattleStepBase(BattleTutorialStep::FinishTutorialBattle, ports),
        _invoker(invoker),
        _local(local) {}

  /// The popup's button. Nothing unless the popup shows.
  void Confirm();

 protected:
  void StartTutorial() override;

 private:
  InvokeCommandSystem& _invoker;
  LocalContext& _local;
};

/// Sends a tutorial battle that ends before its script does (lost, or left) to the last step,
/// with every wait of the steps before called off.
class TutorialBattleEndWatch : Pinned {
 public:
  TutorialBattleEndWatch(BattleTutorialPorts& ports,
                         std::initializer_list<TutorialBattleStepBase*> steps)
      : _ports(ports), _steps(steps) {}

  void Subscribe();

 private:
  void OnStatus(BattleStatus status);

  BattleTutorialPorts& _ports;
  std::vector<TutorialBattleStepBase*> _steps;
  Subscription _status;
};

}  // namespace quarn
