/*
 * Keeps the local side of the game's state and what depends on it: menus, sound and saving. The
 * local state and the network's state meet in `Observer`, whose combined result is what `Sound`
 * and later floors read.
 */
#pragma once

#include "app/client/net_floor.h"
#include "battle/state/open_menu_system.h"
#include "battle/state/save_system.h"
#include "battle/state/sound_system.h"

namespace quarn {

/// The part of the battle floor that the menus stand on too.
struct StateFloor {
  CoreFloor& Core;
  DataFloor& Data;
  CommandsFloor& Commands;
  NetFloor& Net;

  LocalContext Local{Core.Guids.New()};
  MasterServerConnectionSystem MasterServer{Local};
  OpenMenuSystem Menus{Local};
  GameStateObserverSystem Observer{Local.ReactiveLocalGameState,
                                   Net.Network.ReactiveNetworkState()};
  // A reference into `Observer`, so it goes below it and above `Sound`, which takes it.
  const ReactiveProperty<quarn::GameState>& GameState = Observer.ReactiveGameState();
  SoundSystem Sound{Core.Setup.Sound, Core.Setup.Clock,
                    Data.Game.Offline.SettingsContext.SoundSettings, Data.Settings.SoundSettings,
                    GameState};
  SaveSystem Saves{Core.Setup.Saves, Data.Game, Core.Timers, Commands.Sync.Stream(),
                   Commands.Received.Stream};
};

}  // namespace quarn
