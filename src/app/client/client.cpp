#include "app/client/client.h"

#include "meta/limited_actions/limited_action_commands.h"

namespace quarn {

void Client::Start() {
  Analytics.Target = &Meta.InfoAnalytics;
  QuestUpdates.Target = &Quests;
  Commands.AddCommands();
  AddLimitedActionCommands(Commands.Provider, Data.Game.Offline);
  AddFrameHandlers();
  AddFixedHandlers();
  AddCommandHandlers();
  Net.MasterServer.AddErrorHandler(State.MasterServer);
  Net.Rooms.SetLeaveBattleSystem(Battle.Lifecycle.Leave);
  Meta.InfoAnalytics.Start();
  StartAppsFlyer(Meta.AppsFlyerClient, Setup.AnalyticsKeys);
  Meta.PlayTime.Start();
  State.Menus.Open(MenuType::Splash);
  Net.StartClient();
  Core.Tasks.FinishTask(GameLoadedTask);  // held since the core floor was made
}

void Client::Suspend() {
  Meta.PlayTime.Pause();
  State.Saves.Flush();
}

void Client::Resume() {
  Meta.PlayTime.Resume();
}

// The order within each list below is part of the rules. The game runs the loop's two lists from
// the bottom up, the simulator from the top down.

void Client::AddFrameHandlers() {
  Core.Updates.Add([this] { Core.MainThread.Update(); });
  Core.Updates.Add([this] { Core.Timers.Update(); });
  if (Net.Adapter) Core.Updates.Add([this] { Net.Adapter->Update(); });
  Core.Updates.Add([this] { Net.Reconnect.Update(); });
  Core.Updates.Add([this] { Battle.TowerAttacks.Update(); });
}

void Client::AddFixedHandlers() {
  Core.Updates.AddFixed([this] { Battle.Lifecycle.Start.FixedUpdate(); });
  Core.Updates.AddFixed([this] { Battle.Waves.FixedUpdate(); });
  Core.Updates.AddFixed([this] { Battle.MobMovement.FixedUpdate(); });
  Core.Updates.AddFixed([this] { Battle.PoisonTicks.FixedUpdate(); });
  Core.Updates.AddFixed([this] { Battle.Mines.FixedUpdate(); });
  Core.Updates.AddFixed([this] { Battle.Spikes.FixedUpdate(); });
  Core.Updates.AddFixed([this] { Battle.Chameleons.FixedUpdate(); });
  Core.Updates.AddFixed([this] { Battle.MobsSkills.FixedUpdate(); });
  Core.Updates.AddFixed([this] { Battle.Bot.FixedUpdate(); });
}

void Client::AddCommandHandlers() {
  LifecycleFloor& lifecycle = Battle.Lifecycle;
  Commands.Completed.AddHandler(lifecycle.Status);
  Commands.Completed.AddHandler(lifecycle.Start);
  Commands.Completed.AddHandler(lifecycle.Leave);
  Commands.Completed.AddHandler(lifecycle.Resume);
  Commands.Completed.AddHandler(lifecycle.Finish);
  Commands.Completed.AddHandler(Commands.Received);
  Commands.Completed.AddHandler(Battle.Waves);
  Commands.Completed.AddHandler(Battle.TowerSpawner);
  Commands.Completed.AddHandler(Meta.BattleAnalytics);
  Commands.Sync.AddHandler(Battle.Neighbors);
}

}  // namespace quarn
