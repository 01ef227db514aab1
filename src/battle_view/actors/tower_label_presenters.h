#pragma once

#include <QString>

#include "battle_view/actors/effect_presenters.h"
#include "battle_view/actors/map_position_service.h"
#include "commands/road/dispatch.h"
#include "core/localization/localization_manager.h"

namespace quarn {

/// Floats a word over every tower of the kind that was just powered up, on its board.
class PowerUpTowerTextPresenter {
 public:
  PowerUpTowerTextPresenter(DamageLabelPresenter& labels, const MatchContextProvider& match,
                            const MapPositionService& positions, const LocalizationManager& texts)
      : _labels(labels), _match(match), _positions(positions), _texts(texts) {}

  void HandleRpcCommandCompleted(const RpcCommandData& record);

 private:
  DamageLabelPresenter& _labels;
  const MatchContextProvider& _match;
  const MapPositionService& _positions;
  const LocalizationManager& _texts;
};

/// Floats the amount and the item's picture over a tower that has produced battle money.
class TowerGiveItemLabelPresenter {
 public:
  TowerGiveItemLabelPresenter(DamageLabelPresenter& labels, const MatchContextProvider& match,
                              const MapPositionService& positions)
      : _labels(labels), _match(match), _positions(positions) {}

  void HandleRpcCommandCompleted(const RpcCommandData& record);

  /// "+5" and the item's sprite tag.
  static QString Text(int amount, const std::string& itemId);

 private:
  DamageLabelPresenter& _labels;
  const MatchContextProvider& _match;
  const MapPositionService& _positions;
};

}  // namespace quarn
