/*
 * Checks that each map has an even grid with room for towers and a connected path, and that both
 * classic battle types have a map. CheckMaps runs the tile check before the path check for each
 * map, then looks across the whole table.
 */
#include <fmt/core.h>

#include "core/util/enums.h"
#include "data/game_data/checks/checks.h"

namespace quarn {
namespace {

// Each difference of comparisons gives -1, 0 or 1. From (2, 3), Top gives a step of (0, 1), so the
// next node must be (2, 4); Y therefore grows towards Top.
bool LeadsTo(const PathNodeEntity& node, const PathNodeEntity& next) {
  const int stepX = (node.Direction == Direction::Right) - (node.Direction == Direction::Left);
  const int stepY = (node.Direction == Direction::Top) - (node.Direction == Direction::Bottom);
  return next.X == node.X + stepX && next.Y == node.Y + stepY;
}

void CheckTiles(const MapEntity& map, const Place& place) {
  bool hasTowerPlace = false;
  for (const std::vector<TileEntity>& column : map.Tiles) {
    place.Require(Count(column) == map.Height(), "Tiles", "the columns differ in height");
    hasTowerPlace |= Contains(column, TileEntity{TileType::TowerPlace});
  }
  // A map with no columns skips the loop and fails here.
  place.Require(hasTowerPlace, "Tiles", "there is no TowerPlace");
}

void CheckPath(const MapEntity& map, const Place& place) {
  if (Count(map.Path) < 2) place.Fail("needs an entry and an exit");
  for (int i = 0; i < Count(map.Path); ++i) {
    const PathNodeEntity& node = map.Path[i];
    if (map.TileAt(node.X, node.Y) != TileType::Path) place[i].Fail("isn't on a Path tile");
    // The null test comes before LeadsTo, as the last node has no next one to compare with.
    if (const PathNodeEntity* next = ElementAt(map.Path, i + 1); next && !LeadsTo(node, *next)) {
      place[i]["Direction"].Fail("doesn't lead to the next node");
    }
  }
}

}  // namespace

void CheckMaps(const GameDataProvider& data) {
  const Place maps = InFile("Maps");
  for (const MapEntity& map : data.Maps) {
    CheckTiles(map, maps[map.Id]);
    CheckPath(map, maps[map.Id]["Path"]);
  }
  for (const BattleType type : {BattleType::ClassicPvp, BattleType::ClassicCoop}) {
    if (!FindBy(data.Maps, &MapEntity::BattleType, type)) {
      maps["BattleType"].Fail(fmt::format("no map is for {}", EnumName(type)));
    }
  }
}

}  // namespace quarn
