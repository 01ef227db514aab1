/*
 * Runs the area checks in a fixed order, so the first faulty area is the one reported.
 */
#include "data/game_data/checks/checks.h"

namespace quarn {

void CheckGameData(const GameDataProvider& data) {
  CheckTowers(data);
  CheckMaps(data);
  CheckMobs(data);
  CheckEconomy(data);
  CheckPlayers(data);
}

}  // namespace quarn
