#pragma once

#include "app/client/client.h"
#include "app/window/board_presenters.h"
#include "battle_view/actors/bullet_actor_presenters.h"
#include "battle_view/actors/drag_and_drop_system.h"
#include "battle_view/actors/tower_actor_presenters.h"
#include "core/loop/input_system.h"

namespace quarn {

/// The towers of both boards, their bullets and the landing of their hits, and dragging towers to
/// stack them, over one client and the battle screen.
struct TowerPresenters : Pinned {
  TowerPresenters(Client& game, AssetLoader& assets, InputSystem& input, BoardPresenters& boards)
      : Game(game), Assets(assets), Input(input), Boards(boards) {}

  /// After the boards: the towers sync after the mobs, and the bullets fly to the mobs' actors.
  void Start() {
    for (TowerActorPresenter* towers : {&OwnTowers, &EnemyTowers}) {
      towers->Start();
      Game.Commands.Sync.AddHandler(*towers);
    }
    Game.Commands.Completed.AddHandler(Sounds);
    Game.Commands.Completed.AddHandler(Bullets);
    _screenChanges = Boards.Screen.Changed().Subscribe([this](BattleScreenView*) { Bullets.TopUp(); });
    Input.AddTapHandler(Drag);
    Drag.Start(Game.Core.Updates);
  }

  Client& Game;
  AssetLoader& Assets;
  InputSystem& Input;
  BoardPresenters& Boards;

  TowerActorPresenter::Ports TowerPorts{Assets, Boards.Screen, Game.Data.Match,
                                        Boards.MapPositions, Game.State.Sound};
  TowerActorPresenter OwnTowers{TowerPorts, false};
  TowerActorPresenter EnemyTowers{TowerPorts, true};
  TowerBattleSoundPresenter Sounds{Game.State.Sound};

  BulletsObjectsPresenter Bullets{Assets, Game.Data.Match, [this] { return Boards.Screen.ActorLayer(); }};

  DragAndDropSystem Drag{{Game.Data.Match, Boards.MapPositions, Boards.Screen, OwnTowers,
                          Game.Battle.Stacker, Game.Battle.StackRules, Input}};

 private:
  Subscription _screenChanges;
};

}  // namespace quarn
