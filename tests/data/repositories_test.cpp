/*
 * Checks lookups and random picks in repositories of maps. Each pick is compared with what a
 * second random service draws from the same seed, so the tests also show that a request without a
 * candidate uses up no draw. The ids are numbered by position, which ties a drawn index to a map.
 */
#include <gmock/gmock.h>

#include "data/game_data/map_repository.h"

namespace quarn {
namespace {

Repository<MapEntity> MapsOf(std::initializer_list<BattleType> types) {
  Repository<MapEntity> maps;
  int number = 0;
  for (const BattleType type : types) {
    maps.Add({.BattleType = type, .Id = "map." + std::to_string(number++)});
  }
  return maps;
}

TEST(MapRepository, DrawsAmongTheMapsOfTheTypeInTableOrderAndNotForNone) {
  const Repository<MapEntity> maps =
      MapsOf({BattleType::ClassicPvp, BattleType::ClassicCoop, BattleType::ClassicPvp,
              BattleType::ClassicCoop, BattleType::ClassicPvp, BattleType::ClassicCoop});
  // The coop maps stand at the odd positions, so a draw of 2 among the three must give map.5 and
  // not map.2.
  const std::vector<std::string> coopIds = {"map.1", "map.3", "map.5"};
  // Several seeds, since a wrong pick could match by chance on one of them.
  for (const int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    MapRepository repository(maps, seed);
    EXPECT_EQ(repository.GetRandom(BattleType::None), nullptr);
    EXPECT_EQ(repository.GetRandom(BattleType::Tutorial), nullptr);

    // The asks for no map drew nothing: the first draw is the seed's first.
    RandomService same(seed);
    const MapEntity* map = repository.GetRandom(BattleType::ClassicCoop);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->Id, coopIds[same.Range(0, 3)]) << seed;
  }
}

TEST(Repository, FindsByIdKeepsTheFirstOfAnIdAndPicksNothingWhenEmpty) {
  Repository<MapEntity> maps;
  RandomService random(3);
  EXPECT_EQ(maps.GetRandom(random), nullptr);
  ASSERT_TRUE(maps.Add({.BattleType = BattleType::ClassicPvp, .Id = "map.a"}));
  // A refused record is reported by null, and the first one stays as it was.
  EXPECT_EQ(maps.Add({.BattleType = BattleType::ClassicCoop, .Id = "map.a"}), nullptr);
  EXPECT_EQ(maps.size(), 1u);
  EXPECT_EQ(maps.Get("map.a")->BattleType, BattleType::ClassicPvp);
  EXPECT_EQ(maps.Get("map.b"), nullptr);

  // An empty table draws nothing, so the next draw is the seed's first.
  RandomService fresh(3);
  EXPECT_EQ(random.NextInt(), fresh.NextInt());
}

}  // namespace
}  // namespace quarn
