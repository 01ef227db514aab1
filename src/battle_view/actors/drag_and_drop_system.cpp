/*
 * Turns a press, a move and a release on the player's own board into a stacking, a swap or a glide
 * back. The start cell marks the drag: it is set on the press, used to look the tower up at each
 * step and cleared by EndDrag. A stacking outlives the drag, first as _pendingStack until its
 * delay is over, then as _hiddenForStack until the tower is gone or the wait runs out. These times
 * are measured on _stepMs, which FixedUpdate advances.
 */
#include "battle_view/actors/drag_and_drop_system.h"

#include <algorithm>

#include "battle_view/actors/board_depth.h"

namespace quarn {

void DragAndDropSystem::Start(UpdateSystem& updates) {
  updates.AddFixed([this] { FixedUpdate(); });
  updates.Add([this] { Follow(); });
}

bool DragAndDropSystem::IsDragAllowed() const {
  const MatchContext& match = _ports.Match.GetContext();
  // A tutorial allows dragging at any status. Other battles need InBattle, so during a pause
  // Follow leaves the held tower where it is.
  return match.BattleType == BattleType::Tutorial || match.Is(BattleStatus::InBattle);
}

SpawnedTowerModel* DragAndDropSystem::TowerOn(MapCell cell) const {
  const BattleContext* own = _ports.Match.GetOwnContext();
  if (cell.IsNone() || !own) return nullptr;
  for (const auto& tower : own->SpawnedTowers) {
    if (tower && tower->X == cell.X && tower->Y == cell.Y) return tower.get();
  }
  return nullptr;
}

SpawnedTowerModel* DragAndDropSystem::FindOwn(const Guid& guid) const {
  const BattleContext* own = _ports.Match.GetOwnContext();
  return own ? FindActor(own->SpawnedTowers, guid).get() : nullptr;
}

QVector3D DragAndDropSystem::Offset() const {
  // Glides linearly to nothing over its time from the press.
  const float left =
      std::clamp(1.0f - static_cast<float>(_stepMs - _pressMs) / OffsetGlideMs, 0.0f, 1.0f);
  // 25 ms after the press, 1 - 25 / 100 leaves 0.75 of the offset; from 100 ms on nothing is left.
  return _offset * left;
}

QVector3D DragAndDropSystem::DragPosition(ScreenPosition screenPosition) const {
  QQuickItem* layer = _ports.Screen.ActorLayer();
  if (!layer) return {};
  const QPointF point = layer->mapFromScene({screenPosition.X, screenPosition.Y});
  const QVector3D held =
      QVector3D(static_cast<float>(point.x()), static_cast<float>(point.y()), 0) + Offset();
  return {held.x(), held.y(), DraggedTowerZ};
}

void DragAndDropSystem::OnMouseDown(ScreenPosition screenPosition) {
  if (!IsDragAllowed()) return;
  const MapCell cell = _ports.Positions.GetMapIndex({screenPosition.X, screenPosition.Y}, false);
  SpawnedTowerModel* tower = TowerOn(cell);
  if (!tower) return;
  if (IsDragging()) {
    // A second finger's press takes over: the first tower goes home rather than hang in the air.
    GlideBack(TowerOn(_dragTowerStartPosition));
    // Must come after the glide, whose lookup needs the start cell that this clears.
    EndDrag();
  }
  QQuickItem* layer = _ports.Screen.ActorLayer();
  const QPointF point =
      layer ? layer->mapFromScene({screenPosition.X, screenPosition.Y}) : QPointF();
  const QVector3D centre = _ports.Positions.GetMapPosition(cell.X, cell.Y, false);
  // With the cell's centre at (100, 200) and the pointer at (90, 210) this is (10, -10), so the
  // first DragPosition equals the centre and the tower doesn't jump when lifted.
  _offset = {centre.x() - static_cast<float>(point.x()), centre.y() - static_cast<float>(point.y()),
             0};
  _pressMs = _stepMs;
  _ports.Towers.SelectTower(*tower);
  _dragTowerStartPosition = cell;
  _ports.Towers.SetDragged(tower->Guid);
  const std::vector<SpawnedTowerModel*> partners =
      _ports.Rules.GetAvailableStackTowers(_ports.Match.LocalPlayerId(), *tower);
  _ports.Towers.ShowStackableTowers(&partners, tower);
}

void DragAndDropSystem::FixedUpdate() {
  _stepMs += FixedStepMs;
  // A copy, so that the record can be cleared first while CarryOutStack still reads it by
  // reference.
  if (const std::optional<PendingStack> due = _pendingStack; due && due->DueMs <= _stepMs) {
    _pendingStack.reset();
    CarryOutStack(*due);
  }
  // Comes before the idle check, since a hidden tower outlasts its drag.
  ShowIfNotStacked();
  if (!IsDragging()) return;
  // The battle's end lets go of whatever the player held, in a tutorial too.
  const MatchContext& match = _ports.Match.GetContext();
  const bool over = !_ports.Match.GetOwnContext() || match.Is(BattleStatus::Finished) ||
                    match.Is(BattleStatus::Closed) || match.Is(BattleStatus::None);
  if (over) {
    GlideBack(TowerOn(_dragTowerStartPosition));
    EndDrag();
  }
}

void DragAndDropSystem::Follow() {
  if (!IsDragging() || !IsDragAllowed()) return;
  SpawnedTowerModel* tower = TowerOn(_dragTowerStartPosition);
  if (!tower) return;
  _ports.Towers.MoveTower(*tower, DragPosition(_ports.Input.PointerPosition()), false);
}

void DragAndDropSystem::OnMouseUp(ScreenPosition screenPosition) {
  _ports.Towers.ShowStackableTowers(nullptr, nullptr);
  if (!IsDragging()) return;
  SpawnedTowerModel* dragged = TowerOn(_dragTowerStartPosition);
  const MatchContext& match = _ports.Match.GetContext();
  // Looking up the cell under the drop is for a running battle only.
  const bool canDrop =
      IsDragAllowed() && (match.Is(BattleStatus::InBattle) || match.Is(BattleStatus::Pause));
  if (!dragged || !canDrop) {
    GlideBack(dragged);
    EndDrag();
    return;
  }
  // The drop is judged by where the tower is held, with what is left of the offset, not by the
  // bare pointer. Off the board it is clamped to the nearest edge cell, so it can still hit a
  // tower there.
  const QVector3D drop = DragPosition(screenPosition);
  SpawnedTowerModel* destination =
      TowerOn(_ports.Positions.GetMapIndexFromLayerPosition(drop.toPointF(), false));
  const Guid player = _ports.Match.LocalPlayerId();
  const bool onAnother = destination && destination != dragged;
  if (onAnother && _ports.Rules.TowersCanBeStacked(*dragged, *destination)) {
    _pendingStack = PendingStack{dragged->Guid, destination->Guid, _stepMs + StackDelayMs};
    _ports.Towers.HideTower(*dragged);
  } else if (onAnother && dragged->Entity && dragged->Entity->HasEffect(TowerEffect::CanReplace)) {
    // The swap: both towers change cells, and the sync walks both actors to their new ones.
    const Guid guid = dragged->Guid;
    _ports.Towers.SetDragged({});
    // The tower may have another cell after this call, so it is found again by guid and glides to
    // the cell it holds by then.
    _ports.Stacker.StackTowers(*dragged, *destination, player);
    GlideBack(FindOwn(guid));
  } else {
    GlideBack(dragged);
  }
  EndDrag();
}

// Heads for the cell in the model, not the one the drag began on. Null is accepted, so callers can
// pass a lookup's result straight in.
void DragAndDropSystem::GlideBack(SpawnedTowerModel* tower) {
  if (!tower) return;
  _ports.Towers.MoveTower(*tower, _ports.Positions.GetMapPosition(tower->X, tower->Y, false), true);
}

void DragAndDropSystem::EndDrag() {
  _ports.Towers.ShowStackableTowers(nullptr, nullptr);
  _ports.Towers.SetDragged({});
  _dragTowerStartPosition = {};
}

// Both towers are looked up anew, as either may have gone during the delay. A missing destination
// counts as a refusal; a missing dragged tower leaves nothing to show.
void DragAndDropSystem::CarryOutStack(const PendingStack& stack) {
  SpawnedTowerModel* tower = FindOwn(stack.Tower);
  SpawnedTowerModel* destination = FindOwn(stack.Destination);
  const bool sent = tower && destination &&
                    _ports.Stacker.StackTowers(*tower, *destination, _ports.Match.LocalPlayerId());
  if (!tower) return;
  // Refused (the pair changed in the moment since the release): the tower comes back and fires.
  if (!sent) {
    _ports.Towers.ShowTower(*tower);
    return;
  }
  // A stacking sent at 1100 ms has until 3100; a tower still on the board at that step is shown
  // again.
  _hiddenForStack = PendingStack{stack.Tower, stack.Destination, _stepMs + StackWaitMs};
}

void DragAndDropSystem::ShowIfNotStacked() {
  if (!_hiddenForStack) return;
  SpawnedTowerModel* tower = FindOwn(_hiddenForStack->Tower);
  if (!tower) {
    _hiddenForStack.reset();  // stacked away
    return;
  }
  if (_hiddenForStack->DueMs > _stepMs) return;
  // The stacking was sent but never came to pass: the room refused it.
  _hiddenForStack.reset();
  _ports.Towers.ShowTower(*tower);
}

}  // namespace quarn
