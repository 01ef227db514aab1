/*
 * Ties towers, bullets and dragging to one client and the battle screen. Start registers the
 * presenters for synced and completed commands and hands the attack presenters to the battle's
 * attack handler. Those presenters share one Bullets object and find where a shot starts and lands
 * through BulletEnds, a set of functions that look up actors, paths, cell size and battle time
 * when called. Dragging works on the same board positions and on the own towers' actors.
 */
#pragma once

#include <array>

#include "app/client/client.h"
#include "app/window/board_presenters.h"
#include "battle_view/actors/bullet_actor_presenters.h"
#include "battle_view/actors/drag_and_drop_system.h"
#include "battle_view/actors/tower_actor_presenters.h"
#include "battle_view/actors/tower_label_presenters.h"
#include "core/loop/input_system.h"

namespace quarn {

/// The towers of both boards, their bullets and the landing of their hits, and dragging towers to
/// stack them, over one client and the battle screen.
struct TowerPresenters : Pinned {
  TowerPresenters(Client& game, AssetLoader& assets, InputSystem& input,
                  const LocalizationManager& texts, BoardPresenters& boards)
      : Game(game), Assets(assets), Input(input), Texts(texts), Boards(boards) {}

  /// After the boards: the towers sync after the mobs, and the bullets fly to the mobs' actors.
  void Start() {
    // Both boards get the same treatment: each presenter starts first and is then added to the
    // sync handlers, own towers before the enemy's.
    for (TowerActorPresenter* towers : {&OwnTowers, &EnemyTowers}) {
      towers->Start();
      Game.Commands.Sync.AddViewHandler(*towers);
    }
    Game.Commands.Completed.AddViewHandler(Sounds);
    Game.Commands.Completed.AddViewHandler(PowerUpTexts);
    Game.Commands.Completed.AddViewHandler(ItemLabels);
    Game.Commands.Completed.AddViewHandler(Bullets);
    // Each attack presenter is started before the attack handler learns of it, so it is running by
    // the time an attack can reach it.
    for (BulletActorPresenterBase* attacks : AttackPresenters) {
      attacks->Start(Game.Core.Updates);
      Game.Battle.AttackHandler.AddPresenter(*attacks);
    }
    // A changed battle screen makes Bullets top up again. The new view isn't passed on, because
    // Bullets asks for the current actor layer through its own function.
    _screenChanges =
        Boards.Screen.Changed().Subscribe([this](BattleScreenView*) { Bullets.TopUp(); });
    Input.AddTapHandler(Drag);
    Drag.Start(Game.Core.Updates);
  }

  Client& Game;
  AssetLoader& Assets;
  InputSystem& Input;
  const LocalizationManager& Texts;
  BoardPresenters& Boards;

  // Shared by both tower presenters below, so it is declared before them.
  TowerActorPresenter::Ports TowerPorts{Assets, Boards.Screen, Game.Data.Match, Boards.MapPositions,
                                        Game.State.Sound};
  TowerActorPresenter OwnTowers{TowerPorts, false};
  TowerActorPresenter EnemyTowers{TowerPorts, true};
  TowerBattleSoundPresenter Sounds{Game.State.Sound};
  PowerUpTowerTextPresenter PowerUpTexts{Boards.Labels, Game.Data.Match, Boards.MapPositions,
                                         Texts};
  TowerGiveItemLabelPresenter ItemLabels{Boards.Labels, Game.Data.Match, Boards.MapPositions};

  // The actor layer is given as a function, so it is looked up at the time of use and follows a
  // change of screen.
  BulletsObjectsPresenter Bullets{Assets, Game.Data.Match,
                                  [this] { return Boards.Screen.ActorLayer(); }};

  // The functions capture this struct and read its members on each call, so a bullet gets the
  // present position of its target. An empty result means there is no actor to aim at. Declared
  // before the attack presenters, which take it as they are built.
  BulletBoards BulletEnds{
      .TowerAt = [this](const SpawnedTowerModel& tower, bool isEnemy) -> std::optional<QVector3D> {
        const SpawnedTowerActor* actor = (isEnemy ? EnemyTowers : OwnTowers).ActorOf(tower);
        if (!actor) return std::nullopt;
        return actor->Position();
      },
      .MobAt = [this](const Guid& guid, bool isEnemy) -> std::optional<QVector3D> {
        // The guid leads to the mob's model, and the model to its actor on the board that isEnemy
        // picks.
        const std::shared_ptr<MobModel> mob = Game.Commands.Mobs.GetSpawnedMob(guid);
        const MobActor* actor =
            (isEnemy ? Boards.EnemyMobs : Boards.OwnMobs).GetSpawnedActor(mob.get());
        // A mob whose actor is already dead counts as gone, just like one without an actor.
        if (!actor || actor->IsDead()) return std::nullopt;
        return actor->Position();
      },
      .PathAt =
          [this](float progress, bool isEnemy) {
            return Boards.MobPositions.GetProgressPosition(progress, isEnemy);
          },
      .CellPx =
          [this] {
            // One cell's width is the board's width divided by its columns: 360 pixels over 6
            // columns gives 60. Without an own context, a map or any columns the result is 1,
            // which also avoids a division by zero.
            const BattleContext* own = Game.Data.Match.GetOwnContext();
            const int columns = own && own->Map ? own->Map->Width() : 0;
            return columns > 0
                       ? static_cast<float>(Boards.MapPositions.BoardRect(false).width() / columns)
                       : 1.0f;
          },
      .Now =
          [this] {
            // Before there is an own battle context the time is 0.
            const BattleContext* own = Game.Data.Match.GetOwnContext();
            return own ? Game.Data.Time.GetBattleTime(*own) : 0;
          }};
  // In the order their looks are looked up; each look has one.
  SimpleBulletActorPresenter SimpleBullets{Game.Data.Match, Game.Commands.Mobs, Bullets,
                                           BulletEnds};
  FireExplosionActorPresenter FireBullets{Game.Data.Match, Game.Commands.Mobs, Bullets, BulletEnds};
  InstantExplosionBulletActorPresenter Blasts{Game.Data.Match, Game.Commands.Mobs, Bullets,
                                              BulletEnds};
  ElectricBulletActorPresenter ChainBullets{Game.Data.Match, Game.Commands.Mobs, Bullets,
                                            BulletEnds};
  ExtraBulletActorPresenter ExtraBullets{Game.Data.Match, Game.Commands.Mobs, Bullets, BulletEnds};
  // Start reaches the attack presenters only through this array, so a new one must be added here
  // and the size raised. The pointers lead to members of this same struct and hold because it is
  // pinned.
  std::array<BulletActorPresenterBase*, 5> AttackPresenters{&SimpleBullets, &FireBullets, &Blasts,
                                                            &ChainBullets, &ExtraBullets};

  // Takes only the own towers, so the enemy's actors are not passed to dragging.
  DragAndDropSystem Drag{{Game.Data.Match, Boards.MapPositions, Boards.Screen, OwnTowers,
                          Game.Battle.Stacker, Game.Battle.StackRules, Input}};

 private:
  // Declared last and so destroyed first, before Bullets, which its handler calls.
  Subscription _screenChanges;
};

}  // namespace quarn
