#pragma once

#include "core/random/random_service.h"
#include "data/entities/map_entity.h"
#include "data/game_data/repository.h"

namespace quarn {

/// Picks maps, with a generator of its own so that the choice moves no other random sequence.
class MapRepository {
 public:
  MapRepository(const Repository<MapEntity>& maps, int seed) : _maps(maps), _random(seed) {}

  const MapEntity* GetRandom() { return _maps.GetRandom(_random); }

  /// Null for `BattleType::None`.
  const MapEntity* GetRandom(BattleType battleType);

  void SetSeed(int seed) { _random.SetSeed(seed); }

 private:
  const Repository<MapEntity>& _maps;
  RandomService _random;
};

}  // namespace quarn
