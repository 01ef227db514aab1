/*
 * Builds the battle screen, the map input and the presenters for both boards over one client, then
 * plugs them into that client. The members pass each other along as they are constructed: the
 * screen feeds the map positions, those feed the mob positions, and these go to whatever stands on
 * the boards. `Start` registers the presenters with the client's commands, mob movement and attack
 * handler, and the tap system with the input. From then on the client drives them.
 */
#pragma once

#include "app/client/client.h"
#include "battle_view/actors/effect_presenters.h"
#include "battle_view/actors/ground_actor_presenter.h"
#include "battle_view/actors/map_position_service.h"
#include "battle_view/actors/map_tap_input_system.h"
#include "battle_view/actors/mob_actor_presenter.h"
#include "battle_view/actors/path_tile_presenter.h"
#include "battle_view/screen/battle_screen_presenter.h"
#include "engine/assets/asset_loader.h"
#include "engine/window/game_window.h"

namespace quarn {

/// The battle screen and what is drawn on its boards, over one client.
struct BoardPresenters : Pinned {
  BoardPresenters(Client& game, GameWindow& window, AssetLoader& assets, InputSystem& input)
      : Game(game), Window(window), Assets(assets), Input(input) {}

  /// Follows the menus and the battle, and takes over from the headless stand-in for actors.
  void Start() {
    Screen.Start();
    Game.Battle.HeadlessActors.IsOn = false;
    Input.AddTapHandler(MapTaps);
    PathTiles.Start();
    Game.Commands.Completed.AddViewHandler(PathTiles);
    // The own and the enemy presenter get the same registrations; which board an event concerns is
    // left to the presenter, by the flag it was constructed with.
    for (MobActorPresenter* mobs : {&OwnMobs, &EnemyMobs}) {
      mobs->Start();
      Game.Commands.Sync.AddViewHandler(*mobs);
      Game.Battle.MobMovement.AddPresenter(*mobs);
    }
    for (MinePresenter* mines : {&OwnMines, &EnemyMines}) {
      mines->Start();
      Game.Commands.Sync.AddViewHandler(*mines);
    }
    for (SpikesPresenter* spikes : {&OwnSpikes, &EnemySpikes}) {
      spikes->Start();
      Game.Commands.Sync.AddViewHandler(*spikes);
    }
    Game.Battle.AttackHandler.AddHitHandler(Labels);
    Game.Battle.AttackHandler.AddHitHandler(Teleports);
    // Besides hits, this presenter follows completed commands, which the damage labels don't.
    Game.Commands.Completed.AddViewHandler(Teleports);
  }

  // Members are initialised in declaration order, and the initialisers below read these
  // references, so they must stay first.
  Client& Game;
  GameWindow& Window;
  AssetLoader& Assets;
  InputSystem& Input;

  BattleScreenPresenter Screen{Game.State.Menus, Game.Data.Match, Assets, Window.ScreenLayer()};
  MapPositionService MapPositions{Game.Data.Match, Screen};
  MapTapInputSystem MapTaps{Game.Data.Match, MapPositions};
  PathTilePresenter PathTiles{Assets, Screen, Game.Data.Match, MapPositions};
  // Reads `Game.Commands.MobMovement`, which is a different member from the
  // `Game.Battle.MobMovement` that `Start` adds the mob presenters to.
  MobPositionService MobPositions{Game.Data.Match, Game.Commands.MobMovement, MapPositions};

  MobActorPresenter::Ports MobPorts{Assets,
                                    Screen,
                                    Game.Data.Match,
                                    Game.Data.Time,
                                    MobPositions,
                                    Game.Core.Updates,
                                    Game.Commands.Received.Stream};
  // The flag is all that differs within each pair: false for the own board, true for the enemy's.
  MobActorPresenter OwnMobs{MobPorts, false};
  MobActorPresenter EnemyMobs{MobPorts, true};
  MinePresenter OwnMines{Assets, Screen, Game.Data.Match, MobPositions, false};
  MinePresenter EnemyMines{Assets, Screen, Game.Data.Match, MobPositions, true};
  SpikesPresenter OwnSpikes{Assets, Screen, Game.Data.Match, MobPositions, false};
  SpikesPresenter EnemySpikes{Assets, Screen, Game.Data.Match, MobPositions, true};

  // Needs both mob presenters, so it is declared after them and destroyed before them.
  DamageLabelPresenter Labels{Assets, Screen, {OwnMobs, EnemyMobs}};
  TeleportEffectPresenter Teleports{
      Assets, Screen, Game.Data.Match, MobPositions, {OwnMobs, EnemyMobs}};
};

}  // namespace quarn
