#include "battle_view/actors/path_tiles.h"

#include <optional>

#include "core/util/enums.h"

namespace quarn {
namespace {

enum class Side { Top, Right, Bottom, Left };

Side SideOf(Direction direction) {
  return static_cast<Side>(static_cast<int>(direction));
}

Side Mirrored(Side side) {
  if (side == Side::Top) return Side::Bottom;
  if (side == Side::Bottom) return Side::Top;
  return side;
}

/// The side of a node that faces the one a step of (dx, dy) came from; none for no straight step.
std::optional<Side> EntryOf(int dx, int dy) {
  if (dx == 0 && dy > 0) return Side::Bottom;
  if (dx == 0 && dy < 0) return Side::Top;
  if (dy == 0 && dx > 0) return Side::Left;
  if (dy == 0 && dx < 0) return Side::Right;
  return std::nullopt;
}

PathTileType EndOpenAt(Side open) {
  switch (open) {
    case Side::Top:
      return PathTileType::BottomTopBreak;
    case Side::Bottom:
      return PathTileType::TopBottomBreak;
    case Side::Right:
      return PathTileType::LeftRightBreak;
    case Side::Left:
      return PathTileType::RightLeftBreak;
  }
  return PathTileType::None;
}

PathTileType Through(Side entry, Side exit) {
  using T = PathTileType;
  // [entry][exit]; a way back out of the side it came in by is an end.
  static constexpr T Table[4][4] = {
      {T::None, T::TopRight, T::TopBottom, T::TopLeft},
      {T::RightTop, T::None, T::RightBottom, T::RightLeft},
      {T::BottomTop, T::BottomRight, T::None, T::BottomLeft},
      {T::LeftTop, T::LeftRight, T::LeftBottom, T::None},
  };
  const T type = Table[static_cast<int>(entry)][static_cast<int>(exit)];
  return type == T::None ? EndOpenAt(entry) : type;
}

/// The tile of the node on the own board; on the opponent's, top and bottom swap.
PathTileType OwnTile(const MapEntity& map, int index, Side& entry, Side& exit, bool& isEnd) {
  const std::vector<PathNodeEntity>& path = map.Path;
  const PathNodeEntity& node = path[index];
  isEnd = index == 0 || index == Count(path) - 1;
  if (index == 0) {
    exit = SideOf(node.Direction);
    return EndOpenAt(exit);
  }
  const PathNodeEntity& previous = path[index - 1];
  const int dx = node.X - previous.X;
  const int dy = node.Y - previous.Y;
  std::optional<Side> from = EntryOf(dx, dy);
  // A diagonal step from the right counts by its rise or fall alone.
  if (!from && dx < 0 && dy != 0) from = dy > 0 ? Side::Bottom : Side::Top;
  if (!from) return PathTileType::None;
  entry = *from;
  if (isEnd) return EndOpenAt(entry);
  exit = SideOf(node.Direction);
  return Through(entry, exit);
}

}  // namespace

PathTileType GetTileType(const MapEntity& map, int index, bool isEnemy, BattleType battleType) {
  if (index < 0 || index >= Count(map.Path)) return PathTileType::None;
  Side entry = Side::Bottom;
  Side exit = Side::Top;
  bool isEnd = false;
  const PathTileType own = OwnTile(map, index, entry, exit, isEnd);
  if (own == PathTileType::None) return own;
  // In co-op the own board's corner into the shared row is drawn as a crossing for both paths.
  if (battleType == BattleType::ClassicCoop && own == PathTileType::BottomRight)
    return isEnemy ? PathTileType::None : PathTileType::CrossBottomTopRight;
  if (!isEnemy) return own;
  if (index == 0) return EndOpenAt(Mirrored(exit));
  if (isEnd || own >= PathTileType::BottomTopBreak) return EndOpenAt(Mirrored(entry));
  return Through(Mirrored(entry), Mirrored(exit));
}

PathTileLook GetTileLook(PathTileType type) {
  using T = PathTileType;
  constexpr std::string_view Straight = "Sprites/Board/path_straight";  // top to bottom
  constexpr std::string_view Turn = "Sprites/Board/path_turn";          // bottom to right
  constexpr std::string_view End = "Sprites/Board/path_end";            // open at the top
  switch (type) {
    case T::BottomTop:
    case T::TopBottom:
      return {Straight, 0};
    case T::LeftRight:
    case T::RightLeft:
      return {Straight, 90};
    case T::BottomRight:
    case T::RightBottom:
      return {Turn, 0};
    case T::LeftBottom:
    case T::BottomLeft:
      return {Turn, 90};
    case T::TopLeft:
    case T::LeftTop:
      return {Turn, 180};
    case T::RightTop:
    case T::TopRight:
      return {Turn, 270};
    case T::BottomTopBreak:
      return {End, 0};
    case T::LeftRightBreak:
      return {End, 90};
    case T::TopBottomBreak:
      return {End, 180};
    case T::RightLeftBreak:
      return {End, 270};
    case T::CrossBottomTopRight:
      return {"Sprites/Board/path_cross", 0};
    case T::None:
      break;
  }
  return {};
}

}  // namespace quarn
