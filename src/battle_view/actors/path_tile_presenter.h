#pragma once

#include <string>
#include <vector>

#include <QPointer>

#include "battle_view/actors/map_position_service.h"
#include "battle_view/actors/path_tiles.h"
#include "battle_view/actors/tile_actor.h"
#include "commands/road/command_data.h"

namespace quarn {

/// Lays both boards with tiles when a battle is joined: one on every node of the path, by how the
/// path runs through it, and one on every place for a tower. The tiles go when the battle closes.
class PathTilePresenter : Pinned {
 public:
  static constexpr std::string_view TileAddress = "Brindlemoor/BattleView/actors/PathTile";

  PathTilePresenter(AssetLoader& assets, const BattleScreenPresenter& screen,
                    const MatchContextProvider& match, const MapPositionService& positions)
      : _assets(assets), _screen(screen), _match(match), _positions(positions) {}

  /// Follows the battle screen; the board is laid once it is there.
  void Start();
  void HandleRpcCommandCompleted(const RpcCommandData& record);

  /// The tiles laid, both boards; for the tests.
  std::vector<TileActor*> Tiles() const;

 private:
  void Draw();
  void DrawBoard(const BattleContext& context, bool isEnemy);
  void Lay(const BattleContext& context, int x, int y, bool isEnemy, std::string_view sprite,
           int rotation);
  void Clear();

  AssetLoader& _assets;
  const BattleScreenPresenter& _screen;
  const MatchContextProvider& _match;
  const MapPositionService& _positions;
  std::vector<QPointer<TileActor>> _tiles;
  std::string _drawnMap;  // the id of the map laid, or empty
  Subscription _screenChanges;
};

}  // namespace quarn
