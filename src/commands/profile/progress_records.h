#pragma once

#include "commands/road/command_data_base.h"

namespace quarn {

/// A card rising a level.
struct UpgradeTowerCommandData : RpcCommandDataBase {
  NullableString TowerId;

  QUARN_FIELDS(TowerId)
};

/// A deck being chosen for battle.
struct SelectTowerBattleSetCommandData : RpcCommandDataBase {
  int Index = 0;

  QUARN_FIELDS(Index)
};

/// A card going into a slot of the chosen deck.
struct SetTowerToCurrentSetCommandData : RpcCommandDataBase {
  NullableString TowerId;
  int Position = 0;
  bool IgnoreDuplicates = false;

  QUARN_FIELDS(TowerId, Position, IgnoreDuplicates)
};

/// A new day's quests being drawn.
struct ResetQuestsCommandData : RpcCommandDataBase {
  QUARN_FIELDS()
};

/// A quest being swapped for another.
struct RerollQuestCommandData : RpcCommandDataBase {
  NullableString QuestId;

  QUARN_FIELDS(QuestId)
};

/// A completed quest being cashed in.
struct TakeQuestRewardCommandData : RpcCommandDataBase {
  NullableString QuestId;

  QUARN_FIELDS(QuestId)
};

/// A reached step of the battle pass being claimed.
struct GiveBattlePassRewardCommandData : RpcCommandDataBase {
  NullableString BattlePassRewardId;
  bool IsPremium = false;

  QUARN_FIELDS(BattlePassRewardId, IsPremium)
};

}  // namespace quarn
