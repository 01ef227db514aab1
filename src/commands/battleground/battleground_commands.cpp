/*
 * Puts mines and spikes on battle boards and takes them off again, one command per record. Laying
 * picks a single board from `PlayerId` and `IsEnemy`, builds the model from the record and appends
 * it to that board's list. Removing knows nothing but an id, so it searches the boards the match
 * returns. The two lists share no state; the guid given at laying is what ties a later removal to
 * its model.
 */
#include "commands/battleground/battleground_commands.h"

#include "commands/road/checks.h"

namespace quarn {
namespace {

struct SpawnMineCommand {
  using Data = SpawnMineCommandData;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync = SyncFlag::BattleSpawnedMines;

  const MatchContextProvider& Match;

  // Refuses a mine whose board can't be found, and one whose position or reach is out of range.
  // `Execute` relies on the first rule, since it uses the board without a check of its own.
  Refusal Validate(const Data& data) const {
    return Require({
        {Match.GetBattleContext(data.PlayerId, data.IsEnemy) != nullptr,
         "Unable to spawn mine not in battle"},
        {IsFraction(data.PositionProgress), "The mine lies off the path"},
        {IsMeasure(data.Radius) && IsMeasure(data.TriggerRadius),
         "The mine's reach is no distance"},
    });
  }

  void Execute(const Data& data) const {
    MineModel mine{.Damage = data.Damage,
                   .Radius = data.Radius,
                   .TriggerRadius = data.TriggerRadius,
                   .PositionProgress = data.PositionProgress,
                   .TowerSource = data.SourceTower};
    // `DestroyMineCommand` finds the mine by this guid, so it must be the record's and not one
    // made on this device.
    mine.Guid = data.MineGuid;
    mine.PrefabAddress = "Prefabs/Mine";
    Match.GetBattleContext(data.PlayerId, data.IsEnemy)
        ->Mines.push_back(std::make_shared<MineModel>(mine));
  }
};

/// Predicted, so that a mine can't go off a second time while its removal travels.
struct DestroyMineCommand {
  using Data = DestroyMineCommandData;
  static constexpr auto Type = RpcCommandType::BattleFat;
  static constexpr auto Sync = SyncFlag::BattleSpawnedMines;

  const MatchContextProvider& Match;

  void OfflineExecute(const Data& data) const {
    // The record doesn't say whose board the mine lies on, so the id is looked for on each board
    // in turn.
    for (BattleContext* board : Match.GetBattleContexts()) RemoveActor(board->Mines, data.MineId);
  }
};

struct SpawnSpikesCommand {
  using Data = SpawnSpikesCommandData;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync = SyncFlag::BattleSpawnedSpikes;

  const MatchContextProvider& Match;

  // Checks numbers only. A missing board is no refusal here: `Execute` looks for it itself and
  // does nothing without one.
  Refusal Validate(const Data& data) const {
    return Require({
        {IsFraction(data.PositionProgress), "The spikes lie off the path"},
        {IsMeasure(data.Radius), "The spikes' reach is no distance"},
    });
  }

  void Execute(const Data& data) const {
    BattleContext* board = Match.GetBattleContext(data.PlayerId, data.IsEnemy);
    if (!board) return;

    SpikesModel spikes{.Damage = data.Damage,
                       .Radius = data.Radius,
                       .PositionProgress = data.PositionProgress,
                       .Cooldown = data.Cooldown,
                       .Lifetime = data.Lifetime,
                       .SpawnTime = data.SpawnTime,
                       .TowerSource = data.SourceTower};
    spikes.Guid = data.SpikesGuid;
    spikes.PrefabAddress = "Prefabs/Spikes";
    spikes.IsSpawned = true;
    // The list holds shared pointers, so the finished local model is copied into a new object that
    // outlives this call.
    board->Spikes.push_back(std::make_shared<SpikesModel>(spikes));
  }
};

struct DestroySpikesCommand {
  using Data = DestroySpikesCommandData;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync = SyncFlag::BattleSpawnedSpikes;

  const MatchContextProvider& Match;

  void Execute(const Data& data) const {
    for (BattleContext* board : Match.GetBattleContexts())
      RemoveActor(board->Spikes, data.SpikesGuid);
  }
};

}  // namespace

// The commands keep a reference to `match`, not a copy, so it must outlive `commands`.
void AddBattlegroundCommands(RpcCommandProvider& commands, const MatchContextProvider& match) {
  commands.Add(SpawnMineCommand{match});
  commands.Add(DestroyMineCommand{match});
  commands.Add(SpawnSpikesCommand{match});
  commands.Add(DestroySpikesCommand{match});
}

}  // namespace quarn
