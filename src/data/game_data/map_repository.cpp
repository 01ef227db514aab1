/*
 * Draws a random map of one battle type by gathering pointers to the table's fitting maps and
 * picking among them.
 */
#include "data/game_data/map_repository.h"

#include <vector>

namespace quarn {

const MapEntity* MapRepository::GetRandom(BattleType battleType) {
  if (battleType == BattleType::None) return nullptr;
  std::vector<const MapEntity*> fitting;
  for (const MapEntity& map : _maps) {
    if (map.BattleType == battleType) fitting.push_back(&map);
  }
  return fitting.empty() ? nullptr : *_random.Pick(fitting);
}

}  // namespace quarn
