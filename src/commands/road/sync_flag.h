#pragma once

#include <cstdint>

#include "core/util/enums.h"

namespace quarn {

/// The parts of the state that a command changes, and that whoever shows them must look at again.
enum class SyncFlag : std::uint16_t {
  None = 0,
  Player = 1 << 0,
  Battle = 1 << 1,
  BattleSpawnedTowers = 1 << 2,
  BattleSpawnedMobs = 1 << 3,
  Wallet = 1 << 4,
  TowerCollection = 1 << 5,
  MainShop = 1 << 6,
  BattleSpawnedMines = 1 << 7,
  BattleSpawnedSpikes = 1 << 8,
  PlayerHealth = 1 << 9,
  Quests = 1 << 10,
  Language = 1 << 11,
  SaveOnly = 1 << 12,
  BattleConnect = 1 << 13,  // lets a battle command run while no battle does

  All = 0x7fff,
  BattleAll =
      Battle | BattleSpawnedTowers | BattleSpawnedMobs | BattleSpawnedMines | BattleSpawnedSpikes,
};
QUARN_FLAGS(SyncFlag)

}  // namespace quarn
