/*
 * Keeps one board's tower actors in step with its models, moves and dims those actors while a
 * tower is dragged, and plays the sounds of tower commands. Source supplies the models, OnSpawn
 * dresses and places a new actor, and Update puts an existing one back on its cell unless it is
 * the dragged one. The drag methods find their actor through ActorOf and do nothing when there is
 * none.
 */
#include "battle_view/actors/tower_actor_presenters.h"

#include <algorithm>

#include "commands/towers/tower_records.h"

namespace quarn {

Actors<SpawnedTowerModel> TowerActorPresenter::Source() const {
  const BattleContext* board = Board(_ports.Match);
  // Without a board the list is empty, not an error.
  return board ? board->SpawnedTowers : Actors<SpawnedTowerModel>{};
}

QVector3D TowerActorPresenter::CellPosition(const SpawnedTowerModel& model) const {
  return _ports.Positions.GetMapPosition(model.X, model.Y, IsEnemy());
}

void TowerActorPresenter::OnSpawn(SpawnedTowerModel& model, SpawnedTowerActor& actor) {
  actor.SetPosition(CellPosition(model), false);
  if (model.Entity) DrawTower(actor, *model.Entity, model.Stacks, _frames);
  // For every new actor of either board: a stacking's result plays it too.
  _ports.Sound.Play("SpawnTower");
}

void TowerActorPresenter::Update(SpawnedTowerModel& model, SpawnedTowerActor& actor) {
  const QVector3D cell = CellPosition(model);
  // The limit is on the squared distance, so it lets 0.00001 units pass. Float rounding therefore
  // never starts a walk back to the cell.
  if ((actor.Position() - cell).lengthSquared() < 1e-10f) return;
  if (model.Guid == _dragged) {
    // Held by the pointer: redrawn where it is.
    if (model.Entity) DrawTower(actor, *model.Entity, model.Stacks, _frames);
    return;
  }
  // Off its cell and not held: a swap has given it another cell.
  actor.SetPosition(cell, true);
}

void TowerActorPresenter::MoveTower(const SpawnedTowerModel& tower, QVector3D position,
                                    bool withAnimation) {
  if (SpawnedTowerActor* actor = ActorOf(tower)) actor->SetPosition(position, withAnimation);
}

void TowerActorPresenter::HideTower(SpawnedTowerModel& tower) {
  SpawnedTowerActor* actor = ActorOf(tower);
  if (!actor) return;
  tower.IsSpawned = false;  // it fires no more
  actor->Hide();
}

void TowerActorPresenter::ShowTower(SpawnedTowerModel& tower) {
  SpawnedTowerActor* actor = ActorOf(tower);
  if (!actor) return;
  // Placed without animation before it shows, so the tower reappears on its cell and not where the
  // drag left it.
  actor->SetPosition(CellPosition(tower), false);
  actor->Show();
  tower.IsSpawned = true;
}

void TowerActorPresenter::SelectTower(const SpawnedTowerModel& tower) {
  if (SpawnedTowerActor* actor = ActorOf(tower)) actor->Select();
}

void TowerActorPresenter::ShowStackableTowers(const std::vector<SpawnedTowerModel*>* stackable,
                                              const SpawnedTowerModel* dragged) {
  for (const Spawned& spawned : SpawnedActors()) {
    if (!spawned.Actor) continue;
    // A null list and an empty one differ: null undims every tower, while empty dims them all.
    // With A and B listed and A dragged, A is neither dimmed nor marked, B is marked and C is
    // dimmed. Towers are compared by Guid, not by pointer.
    const bool listed =
        stackable && std::ranges::any_of(*stackable, [&](const SpawnedTowerModel* tower) {
          return tower && tower->Guid == spawned.Model->Guid;
        });
    const bool isDragged = dragged && dragged->Guid == spawned.Model->Guid;
    spawned.Actor->SetDimming(stackable && !listed, listed && !isDragged);
  }
}

void TowerBattleSoundPresenter::HandleRpcCommandCompleted(const RpcCommandData& record) {
  if (record.As<PowerUpTowerCommandData>()) _sound.Play("PowerUpTower");
  if (record.As<StackTowersCommandData>()) _sound.Play("StackTower");
}

}  // namespace quarn
