#pragma once

#include <cstdint>
#include <optional>

#include <QPointF>
#include <QVector3D>

#include "battle/towers/tower_systems.h"
#include "battle_view/actors/tower_actor_presenters.h"
#include "core/loop/input_system.h"
#include "core/loop/update_system.h"

namespace quarn {

/// Stacks two of the player's towers when one is dragged onto the other. A press on an own tower
/// lifts it and dims those it can't merge with; the tower follows the pointer; a release over a
/// partner hides it and asks for the stacking a moment later, a release over a tower it may swap
/// with asks for the swap, and any other release lets it glide back to its cell.
///
/// The dragged tower is found again at each step by the cell it stands on, never held.
class DragAndDropSystem final : public IOnTapHandler {
 public:
  static constexpr int StackDelayMs = 100;   // from the release to the stacking
  static constexpr int OffsetGlideMs = 100;  // the tower's centre slides under the pointer
  static constexpr int StackWaitMs = 2000;   // a hidden tower not stacked by then comes back

  struct Ports {
    const MatchContextProvider& Match;
    const MapPositionService& Positions;
    const BattleScreenPresenter& Screen;
    TowerActorPresenter& Towers;  // the own board's
    StackTowersSystem& Stacker;
    const StackTowersService& Rules;
    const InputSystem& Input;
  };

  explicit DragAndDropSystem(const Ports& ports) : _ports(ports) {}

  /// Times the stacking on the fixed step, and follows the pointer at each frame, so that the
  /// tower moves as smoothly as the finger.
  void Start(UpdateSystem& updates);

  void OnMouseDown(ScreenPosition screenPosition) override;
  void OnMouseUp(ScreenPosition screenPosition) override;
  void FixedUpdate();
  void Follow();

  bool IsDragging() const { return !_dragTowerStartPosition.IsNone(); }
  MapCell DraggedCell() const { return _dragTowerStartPosition; }

 private:
  struct PendingStack {
    Guid Tower;
    Guid Destination;
    std::int64_t DueMs = 0;
  };

  bool IsDragAllowed() const;
  SpawnedTowerModel* TowerOn(MapCell cell) const;
  SpawnedTowerModel* FindOwn(const Guid& guid) const;
  /// Where the pointer at `screenPosition` holds the dragged tower, in the actor layer.
  QVector3D DragPosition(ScreenPosition screenPosition) const;
  QVector3D Offset() const;
  void GlideBack(SpawnedTowerModel* tower);
  /// Back to idle: nothing dimmed, nothing held.
  void EndDrag();
  void CarryOutStack(const PendingStack& stack);
  void ShowIfNotStacked();

  Ports _ports;
  MapCell _dragTowerStartPosition;  // none when idle
  QVector3D _offset;                // from the pointer to the tower's centre at the press
  std::int64_t _pressMs = 0;
  std::int64_t _stepMs = 0;  // fixed steps run, in ms
  std::optional<PendingStack> _pendingStack;
  std::optional<PendingStack> _hiddenForStack;  // hidden, until the stacking takes it away
};

}  // namespace quarn
