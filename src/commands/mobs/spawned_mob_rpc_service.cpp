/*
 * Looks mobs up by guid and gathers those that a board's towers can reach. The result shares
 * ownership of the mobs, so it outlives changes to the boards' lists.
 */
#include "commands/mobs/spawned_mob_rpc_service.h"

namespace quarn {

SpawnedMobRpcService::SidedMob SpawnedMobRpcService::GetSpawnedMobWithEnemyFlag(
    const Guid& guid) const {
  const BattleContext* board = _match.FindContextByMob(guid);
  if (!board) return {};
  return {FindActor(board->SpawnedMobs, guid), _match.IsEnemy(*board)};
}

Actors<MobModel> SpawnedMobRpcService::GetAliveMobs(const BattleContext& board,
                                                    int battleTime) const {
  Actors<MobModel> alive;
  alive.reserve(board.SpawnedMobs.size());
  for (const auto& mob : board.SpawnedMobs) {
    if (mob->IsAliveAt(battleTime)) alive.push_back(mob);
  }

  const MatchContext& match = _match.GetContext();
  const BattleContext* partner = _match.GetEnemyBattleContext(board.PlayerId);
  if (match.BattleType != BattleType::ClassicCoop || !partner || !match.HasMobsAfoot())
    return alive;

  const MapEntity& map = *partner->Map;
  for (const auto& mob : partner->SpawnedMobs) {
    if (!mob->IsAliveAt(battleTime)) continue;
    // The partner's mob walks the partner's path, so its cell must be found on that board.
    const PathCell cell = _movement.GetCell(*partner, battleTime, *mob);
    // On a map of height 5, cells with Y of 4 or more count as shared.
    if (map.Path[cell.Index].Y >= map.Height() - 1) alive.push_back(mob);
  }
  return alive;
}

}  // namespace quarn
