#include "commands/towers/tower_commands.h"

#include "commands/road/checks.h"
#include "core/util/numbers.h"

// The rules that a command relies on are tested by whoever sends its record. What the commands test
// here is what a peer's record could hold that a later frame would trip over.

namespace quarn {
namespace {

constexpr int TowerSpawnCostStep = 10;
constexpr int MaxListedTowers = 256;  // far beyond the cells of any board

bool IsOnGrid(const BattleContext* board, int x, int y) {
  return board && board->Map && board->Map->HasCell(x, y);
}

/// Not too long, and naming only known towers. A null list runs as an empty one.
template <class Model>
bool IsTowerList(const Repository<TowerEntity>& towers, const NullableList<Model>& models,
                 NullableString Model::*towerId) {
  return Count(models) <= MaxListedTowers && std::ranges::all_of(models, [&](const Model& model) {
           return towers.Get(model.*towerId) != nullptr;
         });
}

struct SpawnTowerCommand : TowerRules {
  using Data = SpawnTowerCommandData;
  static constexpr auto Type = RpcCommandType::BattleFat;
  static constexpr auto Sync = SyncFlag::Battle | SyncFlag::BattleSpawnedTowers | SyncFlag::Wallet;

  Refusal Validate(const Data& data) const {
    return Require({
        {Towers.Get(data.TowerId) != nullptr, "Unknown tower id"},
        {IsOnGrid(Match.GetBattleContext(data.PlayerId, data.IsEnemy), data.X, data.Y),
         "The cell is off the board"},
    });
  }

  /// Pays, and predicts the tower.
  void OfflineExecute(const Data& data) const {
    BattleContext* board = Match.GetBattleContext(data.PlayerId, data.IsEnemy);
    if (!board || !Placement.CanSpawnTower(*board, data.TowerId, data.X, data.Y, /*synced=*/true))
      return;
    if (!Match.GetContext().IsUnderWay()) return;

    Wallet.Pay(Settings.BaseBattleCurrency.Id, board->NextTowerSpawnCost, data.PlayerId,
               data.IsEnemy);
    board->NextTowerSpawnCost = SaturatingAdd(board->NextTowerSpawnCost, TowerSpawnCostStep);
    Spawner.SpawnTower(*board, data.BattleTime, data.TowerGuid, data.TowerId, data.X, data.Y,
                       /*synced=*/false, /*stacks=*/1);
  }

  /// Confirms the predicted tower. The prediction has just run in the room's order, on every
  /// device: where it placed none, the room's order left the player unable to pay, or the cell
  /// taken, and no tower is given for nothing. Never a second tower on a confirmed one's cell.
  void OnlineExecute(const Data& data) const {
    BattleContext* board = Match.GetBattleContext(data.PlayerId, data.IsEnemy);
    if (!board || !Match.GetContext().IsUnderWay()) return;
    if (SpawnTowerRpcService::HasConfirmedTower(*board, data.X, data.Y)) return;
    const auto predicted = FindActor(board->SpawnedTowers, data.TowerGuid);
    if (!predicted || predicted->IsSynced) return;
    Spawner.SpawnTower(*board, data.BattleTime, data.TowerGuid, data.TowerId, data.X, data.Y,
                       /*synced=*/true, /*stacks=*/1);
  }

  /// The predicted tower goes, and the price steps back and is returned: together, withdrawals
  /// return what their predictions paid.
  void WithdrawPrediction(const Data& data) const {
    BattleContext* board = Match.GetBattleContext(data.PlayerId, data.IsEnemy);
    if (!board) return;
    const auto tower = FindActor(board->SpawnedTowers, data.TowerGuid);
    if (!tower || tower->IsSynced) return;
    SpawnTowerRpcSystem::RemoveTower(*board, data.TowerGuid);
    // A chameleon's turning time goes with it, or the tower made again would have two.
    std::erase_if(board->ChameleonTowerDetails, [&](const ChameleonTowerDetails& pending) {
      return pending.TowerId == data.TowerGuid;
    });
    board->NextTowerSpawnCost = SaturatingSub(board->NextTowerSpawnCost, TowerSpawnCostStep);
    Wallet.Add(Settings.BaseBattleCurrency.Id, board->NextTowerSpawnCost, data.PlayerId,
               data.IsEnemy);
  }
};

/// Free, and never confirmed.
struct SpawnTowerFatCommand : TowerRules {
  using Data = SpawnTowerFatCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::BattleSpawnedTowers;

  Refusal Validate(const Data& data) const {
    const BattleContext* board = Match.GetBattleContext(data.PlayerId, data.IsEnemy);
    return Require({{IsOnGrid(board, data.X, data.Y) &&
                         Placement.CanSpawnTower(*board, data.TowerId, data.X, data.Y, true),
                     "Unable to spawn tower"}});
  }

  void Execute(const Data& data) const {
    BattleContext* board = Match.GetBattleContext(data.PlayerId, data.IsEnemy);
    if (!board || !Match.GetContext().HasMobsAfoot()) return;
    Spawner.SpawnTower(*board, data.BattleTime, data.TowerGuid, data.TowerId, data.X, data.Y,
                       /*synced=*/false, /*stacks=*/1);
  }
};

/// The destination gives way to a new tower of the next stack level, of the id that the record
/// names: the sender drew it, so that every device places the same.
struct StackTowersCommand : TowerRules {
  using Data = StackTowersCommandData;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync = SyncFlag::BattleSpawnedTowers | SyncFlag::BattleSpawnedMobs;

  Refusal Validate(const Data& data) const {
    return Require({
        {Towers.Get(data.NewTowerId) != nullptr, "Unknown tower id"},
        {data.TowerGuid != data.DestinationTowerGuid, "A tower can't stack with itself"},
    });
  }

  void Execute(const Data& data) const {
    BattleContext* board = Match.GetBattleContext(data.TargetUserId);
    if (!board) return;
    // Both first: a stale record must not destroy the dragged tower alone.
    const auto dragged = FindActor(board->SpawnedTowers, data.TowerGuid);
    const auto destination = FindActor(board->SpawnedTowers, data.DestinationTowerGuid);
    if (!dragged || !destination) return;

    const TowerEntity* entity = board->SelectedTowerSet.FindTower(data.NewTowerId);
    if (!entity) entity = Towers.Get(data.NewTowerId);
    const auto result =
        CreateSpawnedTower(*entity, data.NewTowerGuid, destination->X, destination->Y);
    result->Stacks = SaturatingAdd(destination->Stacks, 1);
    result->IsSynced = true;
    result->SpawnTime = data.BattleTime;
    result->OwnerId = data.TargetUserId;

    SpawnTowerRpcSystem::RemoveTower(*board, dragged->Guid);
    TowerBuffRpcSystem::RemoveBuffs(*board, destination->Guid);
    *std::ranges::find(board->SpawnedTowers, destination) = result;
    Spawner.ApplySpawnedTower(*board, *result);
    StackHealing.ApplyStackEffects(data.TargetUserId, *dragged, *destination, data.BattleTime);

    BattleContext* opponent = Match.GetEnemyBattleContext(data.TargetUserId);
    if (!opponent) return;
    for (const auto& tower : opponent->SpawnedTowers) {
      if (Find(tower->Entity->Characteristics, CharacteristicsType::DamageIncreasePerEnemyStack))
        tower->EnemyStacksCount = SaturatingAdd(tower->EnemyStacksCount, 1);
    }
  }
};

/// Two towers of the sender's board swap cells.
struct ReplaceTowersCommand : TowerRules {
  using Data = ReplaceTowersCommandData;
  static constexpr auto Type = RpcCommandType::BattleFat;
  static constexpr auto Sync = SyncFlag::BattleSpawnedTowers;

  Refusal Validate(const Data& data) const {
    const BattleContext* board = Match.GetBattleContext(data.PlayerId);
    if (!board) return "BattleContext is null";
    return Require({
        {FindActor(board->SpawnedTowers, data.FirstTower) != nullptr, "Unable to find first tower"},
        {FindActor(board->SpawnedTowers, data.SecondTower) != nullptr,
         "Unable to find second tower"},
    });
  }

  void OfflineExecute(const Data& data) const {
    BattleContext& board = *Match.GetBattleContext(data.PlayerId);
    const auto first = FindActor(board.SpawnedTowers, data.FirstTower);
    const auto second = FindActor(board.SpawnedTowers, data.SecondTower);
    std::swap(first->X, second->X);
    std::swap(first->Y, second->Y);
    first->IsSynced = second->IsSynced = false;
    // A buff tower's buffs go with it.
    for (const auto& tower : {first, second}) {
      TowerBuffRpcSystem::RemoveBuffs(board, tower->Guid);
      Buffs.ApplyTowerBuffs(board, *tower);
    }
  }

  void OnlineExecute(const Data& data) const {
    const BattleContext& board = *Match.GetBattleContext(data.PlayerId);
    FindActor(board.SpawnedTowers, data.FirstTower)->IsSynced = true;
    FindActor(board.SpawnedTowers, data.SecondTower)->IsSynced = true;
  }

  /// What a swap overwrites: where each tower stood and whether the room had confirmed it there
  /// (a tower whose placement is still on its way is not), and the cell buffs, which buff towers
  /// laid at the values of their time.
  struct Memo {
    struct Place {
      Guid Tower;
      int X = 0;
      int Y = 0;
      bool IsSynced = false;
    };
    std::array<Place, 2> Places;
    std::vector<TowerBuffModel> CellBuffs;
  };

  Memo RememberPrediction(const Data& data) const {
    const BattleContext* board = Match.GetBattleContext(data.PlayerId);
    if (!board) return {};
    const auto place = [&](const Guid& guid) {
      const auto tower = FindActor(board->SpawnedTowers, guid);
      return tower ? Memo::Place{guid, tower->X, tower->Y, tower->IsSynced} : Memo::Place{guid};
    };
    return {.Places = {place(data.FirstTower), place(data.SecondTower)},
            .CellBuffs = board->CellBuffs};
  }

  /// Both towers go back as they stood. Without this the swap would stay when the room refuses
  /// it, and a placement made again in the room's order would land on the partner's cell.
  void WithdrawPrediction(const Data& data, const Memo& memo) const {
    BattleContext* board = Match.GetBattleContext(data.PlayerId);
    if (!board) return;
    for (const Memo::Place& place : memo.Places) {
      if (const auto tower = FindActor(board->SpawnedTowers, place.Tower)) {
        tower->X = place.X;
        tower->Y = place.Y;
        tower->IsSynced = place.IsSynced;
      }
    }
    board->CellBuffs = memo.CellBuffs;
  }
};

/// A boss's skill: towers become others, on the same cells and stack levels.
struct ShuffleTowersCommand : TowerRules {
  using Data = ShuffleTowersCommandData;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync = SyncFlag::BattleSpawnedTowers;

  Refusal Validate(const Data& data) const {
    return Require({
        {IsTowerList(Towers, data.ReplaceTowerModels, &ReplaceTowerModel::TowerId),
         "The list is too long or names an unknown tower"},
    });
  }

  void Execute(const Data& data) const {
    BattleContext* board = Match.GetBattleContext(data.PlayerId, data.IsEnemy);
    if (!board) return;
    for (const ReplaceTowerModel& model : data.ReplaceTowerModels) {
      const auto old = SpawnTowerRpcSystem::RemoveTower(*board, model.SpawnedTowerGuid);
      if (!old) continue;
      Spawner.SpawnTower(*board, data.BattleTime, model.TowerGuid, model.TowerId, old->X, old->Y,
                         /*synced=*/true, old->Stacks);
    }
  }
};

/// Chameleons whose time has come turn into the towers that their owner drew.
struct ApplyChameleonTowerCommand : TowerRules {
  using Data = ApplyChameleonTowerCommandData;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync = SyncFlag::BattleSpawnedTowers;

  Refusal Validate(const Data& data) const {
    return Require({
        {IsTowerList(Towers, data.TowerDetails, &ApplyChameleonDetailsModel::NewTowerId),
         "The list is too long or names an unknown tower"},
        {std::ranges::all_of(data.TowerDetails,
                             [](const auto& details) { return details.Stacks >= 1; }),
         "A tower has fewer than one stack"},
    });
  }

  void Execute(const Data& data) const {
    BattleContext* board = Match.GetBattleContext(data.TargetPlayer);
    if (!board) return;
    for (const ApplyChameleonDetailsModel& details : data.TowerDetails) {
      const auto old = SpawnTowerRpcSystem::RemoveTower(*board, details.Tower);
      if (!old) continue;
      Spawner.SpawnTower(*board, data.BattleTime, details.NewTower, details.NewTowerId, old->X,
                         old->Y, /*synced=*/true, details.Stacks);
      std::erase_if(board->ChameleonTowerDetails, [&](const ChameleonTowerDetails& pending) {
        return pending.TowerId == old->Guid;
      });
    }
  }
};

struct PowerUpTowerCommand : TowerRules {
  using Data = PowerUpTowerCommandData;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync = SyncFlag::Battle | SyncFlag::BattleSpawnedTowers | SyncFlag::Wallet;

  Refusal Validate(const Data& data) const {
    return Require({{Towers.Get(data.TowerId) != nullptr, "Unknown tower id"}});
  }

  void Execute(const Data& data) const {
    PowerUps.PowerUpTower(data.TowerId, data.TargetPlayerId);
    // Buffs carry the value of the level they were laid at.
    if (Towers.Get(data.TowerId)->Type == TowerType::Buff)
      Buffs.UpdateTowersBuffs(data.TowerId, data.TargetPlayerId);
  }
};

}  // namespace

void AddTowerCommands(RpcCommandProvider& commands, const TowerRules& rules) {
  commands.Add(SpawnTowerCommand{rules});
  commands.Add(SpawnTowerFatCommand{rules});
  commands.Add(StackTowersCommand{rules});
  commands.Add(ReplaceTowersCommand{rules});
  commands.Add(ShuffleTowersCommand{rules});
  commands.Add(ApplyChameleonTowerCommand{rules});
  commands.Add(PowerUpTowerCommand{rules});
}

}  // namespace quarn
