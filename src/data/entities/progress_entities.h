#pragma once

#include <string>

#include "data/entities/economy_entities.h"

namespace quarn {

enum class QuestType {
  None,
  PlayPvp,
  WinPvp,
  PlayCoop,
  WinCoop,
  PlayWithTower,
  WinWithTower,
  WatchAd,
  PlayPvpWithFriend,
  PlayCoopWithFriend,
};

struct QuestEntity {
  QuestType Type{};
  int TargetAmount = 0;
  int MinPlayerLevel = 0;
  int MaxCompletedCount = 0;   // -1: no limit
  std::string CustomTargetId;  // the tower to play with; empty to draw one of the player's
  int Difficulty = 0;          // its place in the list
  LootEntity Reward;
  std::string Id;

  QUARN_FIELDS(Type, TargetAmount, MinPlayerLevel, MaxCompletedCount, CustomTargetId, Difficulty,
               Reward, Id)
};

/// One step of the battle pass.
struct BattlePassRewardEntity {
  std::string Id;
  int Exp = 0;  // from the step before
  LootEntity FreeLoot;
  LootEntity PremiumLoot;

  QUARN_FIELDS(Id, Exp, FreeLoot, PremiumLoot)
};

}  // namespace quarn
