#include "app/client/client.h"

namespace quarn {

void Client::Start() {
  Commands.AddCommands();
  AddFrameHandlers();
  AddFixedHandlers();
  AddCommandHandlers();
  Net.MasterServer.AddErrorHandler(State.MasterServer);
  State.Menus.Open(MenuType::Splash);
  Net.StartClient();
}

// The order within each list below is part of the rules. The game runs the loop's two lists from
// the bottom up, the simulator from the top down.

void Client::AddFrameHandlers() {
  Core.Updates.Add([this] { Core.MainThread.Update(); });
  Core.Updates.Add([this] { Core.Timers.Update(); });
  if (Net.Adapter) Core.Updates.Add([this] { Net.Adapter->Update(); });
  Core.Updates.Add([this] { Net.Reconnect.Update(); });
}

void Client::AddFixedHandlers() {
  Core.Updates.AddFixed([this] { Battle.Waves.FixedUpdate(); });
  Core.Updates.AddFixed([this] { Battle.MobMovement.FixedUpdate(); });
  Core.Updates.AddFixed([this] { Battle.MobsSkills.FixedUpdate(); });
}

void Client::AddCommandHandlers() {
  Commands.Completed.AddHandler(Commands.Received);
  Commands.Completed.AddHandler(Battle.Waves);
}

}  // namespace quarn
