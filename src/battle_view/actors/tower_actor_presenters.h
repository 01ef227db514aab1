#pragma once

#include <vector>

#include "battle/state/sound_system.h"
#include "battle_view/actors/actor_presenter_base.h"
#include "battle_view/actors/map_position_service.h"
#include "battle_view/actors/spawned_tower_actor.h"
#include "battle_view/actors/tower_battle_frame.h"
#include "commands/road/dispatch.h"

namespace quarn {

/// The towers of one board: each drawn on its cell in its stone, frame and outline as it is built,
/// and let shrink away when it leaves the board. A stack or a conversion makes a new tower, so a
/// tower's actor never changes its look but by being replaced.
class TowerActorPresenter : public ActorPresenterBase<SpawnedTowerModel, SpawnedTowerActor> {
 public:
  static constexpr SyncFlag SyncOn = SyncFlag::BattleSpawnedTowers;

  struct Ports {
    AssetLoader& Assets;
    const BattleScreenPresenter& Screen;
    const MatchContextProvider& Match;
    const MapPositionService& Positions;
    SoundSystem& Sound;
  };

  TowerActorPresenter(const Ports& ports, bool isEnemy)
      : ActorPresenterBase(ports.Assets, ports.Screen, isEnemy), _ports(ports) {}

  /// The actor of the tower with that Guid; null while it has none.
  SpawnedTowerActor* ActorOf(const SpawnedTowerModel& tower) const {
    return GetSpawnedActor(&tower);
  }

  // What dragging a tower does to the actors; nothing for a tower without one.
  void MoveTower(const SpawnedTowerModel& tower, QVector3D position, bool withAnimation);
  /// The tower stops firing, and its actor shrinks away until `ShowTower`.
  void HideTower(SpawnedTowerModel& tower);
  /// Brings back a tower hidden for a stacking that was refused.
  void ShowTower(SpawnedTowerModel& tower);
  void SelectTower(const SpawnedTowerModel& tower);
  /// Dims every tower but those listed, and marks the listed ones but `dragged`; no list undims.
  void ShowStackableTowers(const std::vector<SpawnedTowerModel*>* stackable,
                           const SpawnedTowerModel* dragged);
  /// The tower being dragged is left where the pointer holds it by later syncs; others that stand
  /// off their cell (a swap moved them) are walked back to it.
  void SetDragged(const Guid& tower) { _dragged = tower; }

 protected:
  Actors<SpawnedTowerModel> Source() const override;
  void OnSpawn(SpawnedTowerModel& model, SpawnedTowerActor& actor) override;
  void Update(SpawnedTowerModel& model, SpawnedTowerActor& actor) override;

 private:
  QVector3D CellPosition(const SpawnedTowerModel& model) const;

  Ports _ports;
  TowerBattleFrames _frames = TowerBattleFrames::Drawn();
  Guid _dragged;
};

/// The sounds of tower commands of either board: a power-up and a stacking.
class TowerBattleSoundPresenter {
 public:
  explicit TowerBattleSoundPresenter(SoundSystem& sound) : _sound(sound) {}

  void HandleRpcCommandCompleted(const RpcCommandData& record);

 private:
  SoundSystem& _sound;
};

}  // namespace quarn
