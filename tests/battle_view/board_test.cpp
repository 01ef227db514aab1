/*
 * Checks that the battle screen comes and goes with its battle, and that map cells and screen
 * points convert into each other on both boards. Each test starts from a BattleScene, which has
 * already joined a battle and played its countdown, so the boards are laid out before positions
 * are read. Map rows count upwards on the own board while screen y grows downwards, which is
 * behind most of the arithmetic here.
 */
#include <gmock/gmock.h>

#include "battle_scene.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

TEST(BattleScreen, OpensWithTheBattleAndGoesWhenTheBattleCloses) {
  BattleScene battle;
  ASSERT_TRUE(battle.Match().Is(BattleStatus::InBattle));
  BattleScreenView* screen = battle.Boards().Screen.View();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->BattleType(), static_cast<int>(BattleType::ClassicPvp));
  for (const char* place : {"hud.enemy", "hud.wave", "hud.own", "hud.powerups", "hud.build"})
    EXPECT_TRUE(FindItem(*screen, place)) << place;

  // Opening the main menu closes the battle screen, and the board's rectangle must turn invalid
  // with it rather than keep its last value.
  battle.Game().State.Menus.Open(MenuType::Main);
  EXPECT_FALSE(battle.Boards().Screen.View());
  EXPECT_FALSE(battle.Boards().MapPositions.BoardRect(false).isValid());
}

// The opponent's board mirrors the map top to bottom, so the two last rows face each other.
TEST(MapPositions, CellCentresLieEvenlyOnEachBoardAndTheEnemyBoardIsMirrored) {
  BattleScene battle;
  const MapPositionService& positions = battle.Boards().MapPositions;
  const QRectF own = positions.BoardRect(false);
  const QRectF enemy = positions.BoardRect(true);
  ASSERT_TRUE(own.isValid() && enemy.isValid());
  EXPECT_LT(enemy.bottom(), own.top());  // above, with the wave panel between

  const int n0 = battle.Own().Map->Width();
  const int n1 = battle.Own().Map->Height();
  const double cellW = own.width() / n0;
  const double cellH = own.height() / n1;
  const QVector3D origin = positions.GetMapPosition(0, 0, false);
  // Cell (0, 0) is the lower left one: its centre lies half a cell in from the left edge and half
  // a cell up from the bottom.
  EXPECT_FLOAT_EQ(origin.x(), static_cast<float>(own.left() + cellW / 2));
  EXPECT_FLOAT_EQ(origin.y(), static_cast<float>(own.bottom() - cellH / 2));

  // What the own board shows on its top row, the enemy board shows on its bottom row.
  const QVector3D ownTop = positions.GetMapPosition(2, n1 - 1, false);
  const QVector3D enemyLow = positions.GetMapPosition(2, 0, true);
  EXPECT_FLOAT_EQ(ownTop.x() - static_cast<float>(own.left()),
                  enemyLow.x() - static_cast<float>(enemy.left()));
  // On the enemy board row 0 lies at the top and the last row at the bottom, next to the own
  // board's last row.
  EXPECT_FLOAT_EQ(enemyLow.y(), static_cast<float>(enemy.top() + cellH / 2));
  EXPECT_FLOAT_EQ(ownTop.y(), static_cast<float>(own.top() + cellH / 2));
}

TEST(MapPositions, APointOfTheWindowFindsItsCellAndOffTheBoardNone) {
  BattleScene battle;
  const MapPositionService& positions = battle.Boards().MapPositions;
  const int n0 = battle.Own().Map->Width();
  const int n1 = battle.Own().Map->Height();
  for (int x = 0; x < n0; ++x) {
    for (int y = 0; y < n1; ++y) {
      // A round trip through window coordinates: each cell's centre must lead back to that same
      // cell.
      EXPECT_EQ(positions.GetMapIndex(positions.GetMapPositionInWindow(x, y, false), false),
                (MapCell{x, y}));
    }
  }
  EXPECT_TRUE(positions.GetMapIndex({1, 1}, false).IsNone());
  // Along the layer, beyond the board's edges, the cell is clamped into the grid.
  const QRectF own = positions.BoardRect(false);
  // The right edge lies n0 whole cells from the left, one past the last column, so it is clamped
  // to n0 - 1. The bottom edge belongs to row 0.
  EXPECT_EQ(positions.GetMapIndexFromLayerPosition({own.right(), own.bottom()}, false),
            (MapCell{n0 - 1, 0}));
  EXPECT_EQ(positions.GetMapIndexFromLayerPosition({own.left() - 30, own.top() - 30}, false),
            (MapCell{0, n1 - 1}));
}

TEST(MapPositions, ACoopBattleUsesTheCoopBoardsWhichShareTheirLastRow) {
  BattleScene battle({.Type = BattleType::ClassicCoop});
  const MapPositionService& positions = battle.Boards().MapPositions;
  const int top = battle.Own().Map->Height() - 1;
  // In co-op, column 3 of the last row is one and the same point for both players; in a duel the
  // two boards lie apart.
  const QVector3D own = positions.GetMapPosition(3, top, false);
  const QVector3D partner = positions.GetMapPosition(3, top, true);
  EXPECT_FLOAT_EQ(own.x(), partner.x());
  EXPECT_FLOAT_EQ(own.y(), partner.y());
}

}  // namespace
}  // namespace quarn
