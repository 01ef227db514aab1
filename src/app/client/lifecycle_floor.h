/*
 * Assembles the systems that carry a battle through joining, starting, leaving, resuming,
 * finishing and closing, with the results and the penalty for leaving. Most of them take the match
 * and act through the net floor's invoker. `Status` is given the results and penalty systems, so
 * it is built last. `Connect` also serves the meta floor, whose tutorial uses it to get into a
 * battle.
 */
#pragma once

#include "app/client/state_floor.h"
#include "battle/lifecycle/change_battle_status_handle_system.h"
#include "battle/lifecycle/close_battle_system.h"
#include "battle/lifecycle/finish_battle_system.h"
#include "battle/lifecycle/leave_battle_system.h"
#include "battle/lifecycle/start_battle_system.h"

namespace quarn {

/// The part of the battle floor that takes a battle from its join to its close.
struct LifecycleFloor {
  CoreFloor& Core;
  DataFloor& Data;
  CommandsFloor& Commands;
  NetFloor& Net;
  StateFloor& State;

  ConnectToBattleSystem Connect{Data.GameData, Data.Game.Online, State.Local,
                                State.Menus,   Net.Rooms,        Net.Invoker,
                                Data.Time,     Data.Maps,        Core.Random};
  StartBattleSystem Start{
      Data.Settings.GameSettings, Data.Match, Net.Rooms, Net.Invoker, Data.Time, Core.Setup.Dev};
  // Takes `Connect`, so it can't be moved above it.
  LeaveBattleSystem Leave{Data.Match, Connect, Commands.Connection, Net.Invoker, Data.Time};
  ResumeBattleSystem Resume{Data.Match, Commands.Connection, Net.Invoker, Data.Time, Core.Timers};
  FinishBattleSystem Finish{Data.Match, State.Sound};
  CloseBattleSystem Close{Data.Match, State.Local, Net.Rooms, Net.Invoker, Core.Setup.Dev};

  // One calculator shared by `Results` and `Penalty`, which both take it and so stand below.
  BattleResultsService Rewards{Data.Settings, Data.Game, Data.Match, Data.Time, Core.Random};
  BattleResultsSystem Results{Rewards,     Data.Match,  Data.Game.Offline,
                              State.Sound, Net.Invoker, Data.Time};
  // `GetContext()` is called once, while the client is being built; this system and `Status` get
  // what it returns, where the others get the provider itself.
  LeaveBattlePenaltySystem Penalty{Rewards,           Data.Match.GetContext(),
                                   Data.Game.Offline, State.Saves,
                                   Net.Invoker,       State.GameState};
  ChangeBattleStatusHandleSystem Status{Data.Match.GetContext(), State.Local, State.Menus, Results,
                                        Penalty};
};

}  // namespace quarn
