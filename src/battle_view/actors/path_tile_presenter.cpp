/*
 * Lays the tiles of both boards once per map and takes them away again. A new screen or a joining
 * command leads to Draw, which does nothing until the own map and the actor layer are both there,
 * so whichever comes last does the laying. _drawnMap remembers what is laid and _tiles holds the
 * actors, which may be destroyed from outside.
 */
#include "battle_view/actors/path_tile_presenter.h"

#include "battle_view/actors/board_depth.h"
#include "commands/match/match_records.h"
#include "commands/match/tutorial_records.h"
#include "core/log/log.h"
#include "ui/widgets/list_presenter.h"

namespace quarn {

void PathTilePresenter::Start() {
  _screenChanges = _screen.Changed().Subscribe([this](BattleScreenView* view) {
    // Tiles go with their screen.
    _tiles.clear();
    // Without this, Draw would take the same map as already laid and leave the new screen bare.
    _drawnMap.clear();
    if (view) Draw();
  });
}

void PathTilePresenter::HandleRpcCommandCompleted(const RpcCommandData& record) {
  if (record.Is<FinishBattleTutorialCommandData>() || record.Is<CloseBattleCommandData>()) {
    Clear();
  } else if (record.Is<ConnectToBattleCommandData>() || record.Is<EnableBotCommandData>()) {
    Draw();
  }
}

std::vector<TileActor*> PathTilePresenter::Tiles() const {
  std::vector<TileActor*> tiles;
  for (const QPointer<TileActor>& tile : _tiles) {
    if (tile) tiles.push_back(tile);
  }
  return tiles;
}

void PathTilePresenter::Draw() {
  const BattleContext* own = _match.GetOwnContext();
  if (!own || !own->Map || !_screen.ActorLayer()) return;
  // Joining and then calling in the bot lays the board once.
  if (_drawnMap == own->Map->Id) return;
  Clear();
  // Set after Clear, which empties it.
  _drawnMap = own->Map->Id;
  // Both boards from the local player's map: the opponent's is its mirror image.
  DrawBoard(*own, false);
  DrawBoard(*own, true);
}

void PathTilePresenter::DrawBoard(const BattleContext& context, bool isEnemy) {
  const MapEntity& map = *context.Map;
  const BattleType type = _match.GetContext().BattleType;
  for (int i = 0; i < Count(map.Path); ++i) {
    const PathTileType kind = GetTileType(map, i, isEnemy, type);
    // A node may have no tile on one board, such as the opponent's side of the co-op crossing.
    if (kind == PathTileType::None) continue;
    const PathTileLook look = GetTileLook(kind);
    Lay(context, map.Path[i].X, map.Path[i].Y, isEnemy, look.Sprite, look.Rotation);
  }
  // Counts tower places alone, column by column, so the first gets index 0 and the pictures
  // alternate however far apart the places lie. Both boards count the same way and match.
  int place = -1;
  for (int x = 0; x < map.Width(); ++x) {
    for (int y = 0; y < map.Height(); ++y) {
      if (map.TileAt(x, y) != TileType::TowerPlace) continue;
      ++place;
      Lay(context, x, y, isEnemy, TowerPlaceSprites[place % std::size(TowerPlaceSprites)], 0);
    }
  }
}

void PathTilePresenter::Lay(const BattleContext& context, int x, int y, bool isEnemy,
                            std::string_view sprite, int rotation) {
  QQuickItem* item = _assets.Instantiate(TileAddress, _screen.ActorLayer(), false);
  TileActor* tile = item ? FindView<TileActor>(*item) : nullptr;
  if (!tile) {
    // The item was made but holds no TileActor, so it is removed rather than left in the layer.
    if (item) item->deleteLater();
    Log::Error("Unable to get ITileActor from prefab with address PathTile");
    return;
  }
  const QRectF board = _positions.BoardRect(isEnemy);
  // One grid cell: a board 700 wide with 7 columns gives tiles 100 wide.
  tile->setSize({board.width() / context.Map->Width(), board.height() / context.Map->Height()});
  QVector3D at = _positions.GetMapPosition(x, y, isEnemy, &context);
  // Tiles share one depth in place of the one the map position came with.
  at.setZ(TileZ);
  tile->SetPosition(at);
  tile->setRotation(rotation);
  tile->SetSprite(QString::fromUtf8(sprite.data(), static_cast<int>(sprite.size())));
  _tiles.emplace_back(tile);
}

void PathTilePresenter::Clear() {
  for (const QPointer<TileActor>& tile : _tiles) {
    // A tile already destroyed with its screen reads as null here.
    if (tile) tile->SelfDestroy();
  }
  _tiles.clear();
  _drawnMap.clear();
}

}  // namespace quarn
