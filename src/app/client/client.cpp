#include "app/client/client.h"

#include "meta/limited_actions/limited_action_commands.h"

namespace quarn {

void Client::Start() {
  Analytics.Target = &Meta.InfoAnalytics;
  QuestUpdates.Target = &Meta.Quests;
  Commands.AddCommands();
  AddLimitedActionCommands(Commands.Provider, Data.Game.Offline);
  Meta.AddCommands();
  Meta.CoopTickets.Start();
  Meta.BattleLoot.Start();
  Meta.ShopUpdates.Start();
  AddFrameHandlers();
  AddFixedHandlers();
  AddCommandHandlers();
  Net.MasterServer.AddErrorHandler(State.MasterServer);
  Net.Rooms.SetLeaveBattleSystem(Battle.Lifecycle.Leave);
  Meta.InfoAnalytics.Start();
  StartAppsFlyer(Meta.AppsFlyerClient, Setup.AnalyticsKeys);
  // No screen of the social network's covers this game, so nothing needs to stop under one.
  StartFacebook(Meta.FacebookClient, nullptr);
  Meta.PlayTime.Start();
  Meta.SubscribeTutorials();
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
  Core.Updates.Add([this] { Net.MasterReconnect.Update(); });
  Core.Updates.Add([this] { Battle.TowerAttacks.Update(); });
  Core.Updates.Add([this] { Net.BattleClock.Update(); });
  // Without a battle scene nothing shows the actors, and the towers would never fire.
  Core.Updates.Add([this] { Battle.HeadlessActors.Update(); });
}

void Client::AddFixedHandlers() {
  Core.Updates.AddFixed([this] { Battle.Lifecycle.Start.FixedUpdate(); });
  Core.Updates.AddFixed([this] { Battle.Waves.FixedUpdate(); });
  Core.Updates.AddFixed([this] { Meta.CoopTickets.FixedUpdate(); });
  Core.Updates.AddFixed([this] { Battle.MobMovement.FixedUpdate(); });
  Core.Updates.AddFixed([this] { Meta.ShopUpdates.FixedUpdate(); });
  Core.Updates.AddFixed([this] { Battle.PoisonTicks.FixedUpdate(); });
  Core.Updates.AddFixed([this] { Battle.Mines.FixedUpdate(); });
  Core.Updates.AddFixed([this] { Battle.Spikes.FixedUpdate(); });
  Core.Updates.AddFixed([this] { Battle.Chameleons.FixedUpdate(); });
  Core.Updates.AddFixed([this] { Battle.MobsSkills.FixedUpdate(); });
  Core.Updates.AddFixed([this] { Meta.QuestClock.FixedUpdate(); });
  Core.Updates.AddFixed([this] { Battle.Bot.FixedUpdate(); });
}

// The systems that act on a completed record come before the stream that the save and the
// presenters listen on, so that those save or draw what the systems made of it; the views' own
// handlers hear of it after all of these.
void Client::AddCommandHandlers() {
  LifecycleFloor& lifecycle = Battle.Lifecycle;
  Commands.Completed.AddHandler(lifecycle.Status);
  Commands.Completed.AddHandler(Meta.Loot);
  Commands.Completed.AddHandler(lifecycle.Start);
  Commands.Completed.AddHandler(lifecycle.Leave);
  Commands.Completed.AddHandler(lifecycle.Resume);
  Commands.Completed.AddHandler(lifecycle.Finish);
  Commands.Completed.AddHandler(Battle.Waves);
  Commands.Completed.AddHandler(Battle.TowerSpawner);
  Commands.Completed.AddHandler(Meta.CoopTickets);
  Commands.Completed.AddHandler(Meta.BattleAnalytics);
  Commands.Completed.AddHandler(Meta.QuestClock);  // quests and the battle pass
  Commands.Completed.AddHandler(Commands.Received);
  Commands.Completed.AddHandler(Meta.Tutorial);
  Commands.Sync.AddHandler(Battle.Neighbors);
}

}  // namespace quarn
