#pragma once

#include <string>
#include <vector>

#include "core/records/fields.h"
#include "core/util/collections.h"

namespace quarn {

enum class BattleType { None = 0, ClassicPvp = 1, ClassicCoop = 2, Tutorial = 4 };

enum class TileType { None, Path, TowerPlace, Blocked };

/// `Top` is y + 1, `Right` is x + 1.
enum class Direction { Top, Right, Bottom, Left };

struct TileEntity {
  TileType Type{};

  QUARN_FIELDS(Type)
};

/// One cell of the mobs' path.
struct PathNodeEntity {
  int X = 0;
  int Y = 0;
  quarn::Direction Direction{};  // towards the next node

  QUARN_FIELDS(X, Y, Direction)
};

/// A board. Columns count from the left and rows from the bottom.
struct MapEntity {
  quarn::BattleType BattleType{};
  std::vector<std::vector<TileEntity>> Tiles;  // [x][y]
  std::vector<PathNodeEntity> Path;            // from the entry to the exit
  std::string Id;

  int Width() const { return Count(Tiles); }
  int Height() const { return Tiles.empty() ? 0 : Count(Tiles.front()); }
  bool HasCell(int x, int y) const { return x >= 0 && x < Width() && y >= 0 && y < Height(); }
  TileType TileAt(int x, int y) const { return HasCell(x, y) ? Tiles[x][y].Type : TileType::None; }

  QUARN_FIELDS(BattleType, Tiles, Path, Id)
};

}  // namespace quarn
