#pragma once

#include "battle_view/actors/map_position_service.h"
#include "core/log/log.h"
#include "core/loop/input_system.h"

namespace quarn {

/// A developer's aid: a tap on the own board during a battle prints the cell under it.
class MapTapInputSystem final : public IOnTapHandler {
 public:
  MapTapInputSystem(const MatchContextProvider& match, const MapPositionService& positions)
      : _match(match), _positions(positions) {}

  void OnMouseDown(ScreenPosition at) override {
    if (!_match.GetContext().Is(BattleStatus::InBattle)) return;
    const MapCell cell = _positions.GetMapIndex({at.X, at.Y}, false);
    if (!cell.IsNone()) Log::Info("x: {}; y: {}", cell.X, cell.Y);
  }
  void OnMouseUp(ScreenPosition) override {}

 private:
  const MatchContextProvider& _match;
  const MapPositionService& _positions;
};

}  // namespace quarn
