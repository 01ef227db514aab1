#pragma once

#include <string>
#include <vector>

#include "data/entities/economy_entities.h"

namespace quarn {

/// One tower entry of a received loot, as the popup reveals it.
struct ReceivedLootTowerViewModel {
  std::string TowerId;
  std::string Icon;   // sprite address of the tower
  std::string Frame;  // sprite address of the card's frame, by quality
  std::string Name;   // localized
  int Amount = 0;
  int ExpStartValue = 0;  // the bar's start: the card's experience less this amount, at least 0
  int ExpFinishValue = 0;
  int ExpMaxValue = 0;  // experience for the card's next level
};

/// One animated loot waiting for the popup.
struct ReceivedLootViewModel {
  quarn::LootAnimationType LootAnimationType = LootAnimationType::Single;
  std::vector<ReceivedLootTowerViewModel> ReceivedLootTowerViewModels;
  std::string Icon;  // the chest's picture; empty when the loot has none
};

enum class ReceivedLootAnimationStage {
  Idle,
  Block,          // a sequence runs; taps wait for its end
  LootAnimation,  // between two reveals
  ChestPreview,
  LootPreview,  // the final grid
  Waiting,      // a card is revealed; a tap moves on
};

}  // namespace quarn
