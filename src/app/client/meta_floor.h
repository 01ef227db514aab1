#pragma once

#include "app/client/tutorial_ports.h"
#include "meta/tutorials/battle_tutorial_steps.h"
#include "meta/tutorials/menu_tutorial.h"

namespace quarn {

struct MetaFloor {
  CoreFloor& Core;
  DataFloor& Data;
  CommandsFloor& Commands;
  NetFloor& Net;
  StateFloor& State;
  BattleFloor& Battle;

  // Tutorials.
  TutorialAnalyticsEvents TutorialAnalytics{Commands.Analytics};
  TutorialTowers TutorialTowerPort{Data.Match, Net.Invoker, Core.Guids};
  TutorialStepStream TutorialSteps{BattleTutorialStep::None};
  TutorialService TutorialGates{Data.Account, Core.Setup.Dev};
  TutorialSystem Tutorial{TutorialSteps, State.Menus, TutorialGates, TutorialAnalytics};
  quarn::TutorialOverlay TutorialOverlay;  // what the tutorials' overlay shows
  BuildTowerTutorialSystem TutorialBuilds{TutorialTowerPort, Data.Match,
                                          Data.Settings.TutorialSettings};
  PauseTutorialBattleSystem TutorialPauses{Core.Timers, Net.Invoker, Data.Time};
  SpawnMobsTutorialSystem TutorialMobs{Data.Match, Data.Time, Net.Invoker, Core.Guids};
  BuildTowerTriggerSystem BuildTowerTrigger{Data.Match, Commands.Sync.Stream()};
  MobsKillTriggerSystem MobsKillTrigger{Data.Match, Commands.Sync.Stream(), Data.Time};
  PowerUpTowerTriggerSystem PowerUpTowerTrigger{Data.Match, Commands.Sync.Stream()};
  StackTowersTriggerSystem StackTowersTrigger{Data.Match, Commands.Sync.Stream()};
  BattleTutorialPorts BattleTutorial{Tutorial,
                                     TutorialGates,
                                     Core.Timers,
                                     TutorialOverlay,
                                     Data.Settings.TutorialSettings,
                                     Data.Match,
                                     TutorialTowerPort,
                                     TutorialBuilds,
                                     TutorialPauses,
                                     TutorialMobs,
                                     BuildTowerTrigger,
                                     MobsKillTrigger,
                                     PowerUpTowerTrigger,
                                     StackTowersTrigger};
  StartStepTutorialSystem TutorialStartStep{
      BattleTutorial,
      {Data.GameData, Data.Game.Online, State.Local, State.GameState, Net.Invoker, Data.Time,
       Data.Maps, Core.Random}};
  BuildTowersStepTutorialSystem TutorialBuildStep{BattleTutorial};
  StackTowersStepTutorialSystem TutorialStackStep{BattleTutorial};
  PowerUpTowersStepTutorialSystem TutorialPowerUpStep{BattleTutorial};
  FinishStepTutorialSystem TutorialFinishStep{BattleTutorial, Net.Invoker, State.Local};
  TutorialBattleEndWatch TutorialBattleEnd{
      BattleTutorial,
      {&TutorialStartStep, &TutorialBuildStep, &TutorialStackStep, &TutorialPowerUpStep}};
  StartBattleTriggerSystem StartBattleTrigger{Data.Match};
  ChangeMenuTriggerSystem ChangeMenuTrigger{State.Menus};
  StartBattleTutorialSystem StartBattleTutorial{Data.Game.Offline, TutorialAnalytics,
                                                Battle.Lifecycle.Connect};
  MenuTutorialPorts MenuTutorial{Tutorial,        TutorialGates,      Core.Timers,
                                 TutorialOverlay, StartBattleTrigger, ChangeMenuTrigger,
                                 Net.Invoker};
  StartMenuStepTutorialSystem TutorialMenuStartStep{MenuTutorial};
  StartBattleStepTutorialSystem TutorialMenuButtonStep{MenuTutorial};
  FinishMenuStepTutorialSystem TutorialMenuFinishStep{MenuTutorial};

  Subscription TutorialOnLoaded;  // the battle tutorial starts when loading is over

  /// The tutorials' steps decide whether they take part in this run, and listen if they do.
  void SubscribeTutorials() {
    for (TutorialStepBase* step : std::initializer_list<TutorialStepBase*>{
             &TutorialStartStep, &TutorialBuildStep, &TutorialStackStep, &TutorialPowerUpStep,
             &TutorialFinishStep, &TutorialMenuStartStep, &TutorialMenuButtonStep,
             &TutorialMenuFinishStep})
      step->Subscribe();
    TutorialBattleEnd.Subscribe();
    TutorialOnLoaded = Core.Tasks.TaskFinished().Subscribe([this](std::string_view task) {
      if (task == GameLoadedTask) Tutorial.StartBattleTutorial();
    });
  }
};

}  // namespace quarn
