#include <set>

#include <gmock/gmock.h>

#include "battle_scene.h"
#include "commands/match/match_records.h"
#include "support/shipped_data.h"

namespace quarn {
namespace {

enum Side { Top, Right, Bottom, Left };

/// The sides through which a tile lets the path out, as its picture shows them.
std::set<int> OpenSides(PathTileType type) {
  using T = PathTileType;
  switch (type) {
    case T::BottomTop:
    case T::TopBottom:
      return {Top, Bottom};
    case T::LeftRight:
    case T::RightLeft:
      return {Left, Right};
    case T::BottomRight:
    case T::RightBottom:
      return {Bottom, Right};
    case T::LeftBottom:
    case T::BottomLeft:
      return {Left, Bottom};
    case T::TopLeft:
    case T::LeftTop:
      return {Top, Left};
    case T::RightTop:
    case T::TopRight:
      return {Right, Top};
    case T::BottomTopBreak:
      return {Top};
    case T::TopBottomBreak:
      return {Bottom};
    case T::LeftRightBreak:
      return {Right};
    case T::RightLeftBreak:
      return {Left};
    case T::CrossBottomTopRight:
      return {Top, Bottom, Right};
    case T::None:
      break;
  }
  return {};
}

/// The side of `from` that faces `to`, as drawn on that board.
int Facing(const PathNodeEntity& from, const PathNodeEntity& to, bool isEnemy) {
  if (to.X != from.X) return to.X > from.X ? Right : Left;
  const bool up = (to.Y > from.Y) != isEnemy;
  return up ? Top : Bottom;
}

// Each tile opens exactly towards its neighbours on the path, so the path is drawn unbroken and
// shows an end only at its two real ends.
TEST(PathTiles, EveryShippedPathIsDrawnUnbrokenOnBothBoards) {
  const GameDataProvider& gameData = ShippedGameData();
  for (const MapEntity& map : gameData.Maps) {
    const BattleType type = map.BattleType;
    for (const bool isEnemy : {false, true}) {
      for (int i = 0; i < Count(map.Path); ++i) {
        SCOPED_TRACE(map.Id + (isEnemy ? " enemy" : " own") + " node " + std::to_string(i));
        const PathTileType kind = GetTileType(map, i, isEnemy, type);
        std::set<int> expected;
        if (i > 0) expected.insert(Facing(map.Path[i], map.Path[i - 1], isEnemy));
        if (i + 1 < Count(map.Path)) expected.insert(Facing(map.Path[i], map.Path[i + 1], isEnemy));
        if (kind == PathTileType::None) {
          // The partner's board leaves the corner to the own board's crossing.
          EXPECT_EQ(type, BattleType::ClassicCoop);
          EXPECT_TRUE(isEnemy);
          continue;
        }
        std::set<int> open = OpenSides(kind);
        if (kind == PathTileType::CrossBottomTopRight) open.erase(Top);  // the partner's way in
        EXPECT_EQ(open, expected);
        EXPECT_TRUE(GetTileLook(kind).Sprite.size() > 0);
      }
    }
  }
}

TEST(PathTiles, TheTableCases) {
  const auto map = [](std::vector<PathNodeEntity> path) {
    MapEntity entity;
    entity.Tiles.assign(7, std::vector<TileEntity>(4));
    entity.Path = std::move(path);
    return entity;
  };
  using T = PathTileType;
  using D = Direction;
  struct Case {
    MapEntity Map;
    int Index;
    BattleType Type;
    T Own;
    T Enemy;
  };
  const Case cases[] = {
      // a lone node is a first node
      {map({{2, 2, D::Top}}), 0, BattleType::ClassicPvp, T::BottomTopBreak, T::TopBottomBreak},
      // the first and the last node going right
      {map({{0, 0, D::Right}, {1, 0, D::Right}}), 0, BattleType::ClassicPvp, T::LeftRightBreak,
       T::LeftRightBreak},
      {map({{0, 0, D::Right}, {1, 0, D::Right}}), 1, BattleType::ClassicPvp, T::RightLeftBreak,
       T::RightLeftBreak},
      // up, then right: a corner, or in co-op the crossing into the shared row
      {map({{0, 0, D::Top}, {0, 1, D::Right}, {1, 1, D::Right}}), 1, BattleType::ClassicPvp,
       T::BottomRight, T::TopRight},
      {map({{0, 0, D::Top}, {0, 1, D::Right}, {1, 1, D::Right}}), 1, BattleType::ClassicCoop,
       T::CrossBottomTopRight, T::None},
      // turns the plain rule misses: down then right, right then up
      {map({{3, 3, D::Bottom}, {3, 2, D::Right}, {4, 2, D::Right}}), 1, BattleType::ClassicPvp,
       T::TopRight, T::BottomRight},
      {map({{0, 0, D::Right}, {1, 0, D::Top}, {1, 1, D::Top}}), 1, BattleType::ClassicPvp,
       T::LeftTop, T::LeftBottom},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetTileType(c.Map, c.Index, false, c.Type), c.Own);
    EXPECT_EQ(GetTileType(c.Map, c.Index, true, c.Type), c.Enemy);
  }
}

int CountPlaces(const MapEntity& map) {
  int places = 0;
  for (int x = 0; x < map.Width(); ++x)
    for (int y = 0; y < map.Height(); ++y) places += map.TileAt(x, y) == TileType::TowerPlace;
  return places;
}

TEST(PathTiles, BothBoardsAreLaidOnceAndAfreshForTheNextBattle) {
  BattleScene battle;
  const MapEntity& map = *battle.Own().Map;
  const std::size_t laid = 2 * (map.Path.size() + CountPlaces(map));
  EXPECT_EQ(battle.Boards().PathTiles.Tiles().size(), laid);
  // The bot called in after the join finds the board laid.
  battle.Boards().PathTiles.HandleRpcCommandCompleted(EnableBotCommandData{});
  EXPECT_EQ(battle.Boards().PathTiles.Tiles().size(), laid);

  // A path tile sits on its node's cell, under everything else.
  const TileActor* first = battle.Boards().PathTiles.Tiles().front();
  const QVector3D cell =
      battle.Boards().MapPositions.GetMapPosition(map.Path[0].X, map.Path[0].Y, false);
  EXPECT_NEAR(first->Position().x(), cell.x(), 0.01);
  EXPECT_NEAR(first->Position().y(), cell.y(), 0.01);
  EXPECT_LT(first->z(), 0);

  battle.Game().Net.Invoker.Invoke(CloseBattleCommandData{});
  battle.Scene.Play(100);
  EXPECT_TRUE(battle.Boards().PathTiles.Tiles().empty());
  battle.Join();
  EXPECT_EQ(battle.Boards().PathTiles.Tiles().size(), laid);
  int tiles = 0;
  WalkItems(*battle.Boards().Screen.ActorLayer(),
            [&](QQuickItem& item) { tiles += qobject_cast<TileActor*>(&item) ? 1 : 0; });
  EXPECT_EQ(tiles, static_cast<int>(laid));
}

}  // namespace
}  // namespace quarn
