#pragma once

#include <array>
#include <string_view>

#include "data/entities/map_entity.h"

namespace quarn {

/// How the path runs through a node: from the side it enters to the side it leaves. A `…Break`
/// is an end of the path, named by the way through it (`BottomTopBreak` goes on at the top).
enum class PathTileType {
  None,
  BottomTop,
  LeftRight,
  TopBottom,
  RightLeft,
  BottomRight,
  LeftBottom,
  RightTop,
  TopLeft,
  BottomLeft,
  RightBottom,
  TopRight,
  LeftTop,
  BottomTopBreak,
  TopBottomBreak,
  LeftRightBreak,
  RightLeftBreak,
  CrossBottomTopRight,  // co-op: the partner's path joins from above
};

/// The tile of path node `index` on the own board or the opponent's, which shows the same map
/// mirrored top to bottom. Every turn of a connected path has its tile; only the path's two ends
/// take end caps.
PathTileType GetTileType(const MapEntity& map, int index, bool isEnemy, BattleType battleType);

/// The picture of a tile, and its turn clockwise in degrees.
struct PathTileLook {
  std::string_view Sprite;
  int Rotation = 0;
};
PathTileLook GetTileLook(PathTileType type);

/// The pictures of the places where towers stand; they take turns in grid order.
inline constexpr std::array<std::string_view, 2> TowerPlaceSprites{"Sprites/Board/place_a",
                                                                   "Sprites/Board/place_b"};

}  // namespace quarn
