#pragma once

#include <memory>

#include "core/records/nullable.h"
#include "data/entities/tower_entity.h"
#include "data/match/actor_model.h"

namespace quarn {

/// A tower standing on a board.
struct SpawnedTowerModel : ActorModel {
  const TowerEntity* Entity = nullptr;
  int AttackTime = 0;    // battle ms of its next attack
  int AttacksCount = 0;  // since its last boosted attack
  int Stacks = 1;
  int X = 0;
  int Y = 0;
  bool IsSynced = false;  // confirmed by the room; until then it neither fires nor blocks its tile
  int DamageDone = 0;
  OrderedMap<TowerEffect, float> CalculatedCharacteristicsMultipliers;
  int SpawnTime = 0;  // battle ms
  quarn::Guid OwnerId;
  int EnemyStacksCount = 0;  // stackings that the opponent made while it stood

  QUARN_FIELDS(Entity, AttackTime, AttacksCount, Stacks, X, Y, IsSynced, DamageDone,
               CalculatedCharacteristicsMultipliers, SpawnTime, OwnerId, EnemyStacksCount)
};

inline std::shared_ptr<SpawnedTowerModel> CreateSpawnedTower(const TowerEntity& entity,
                                                             const Guid& guid, int x, int y) {
  SpawnedTowerModel tower{.Entity = &entity, .X = x, .Y = y};
  tower.Guid = guid;
  tower.PrefabAddress = entity.PrefabAddress;
  return std::make_shared<SpawnedTowerModel>(std::move(tower));
}

/// One characteristic's buff, laid on one cell by a buff tower.
struct TowerBuffModel {
  Guid Source;
  BuffType Type{};
  quarn::CharacteristicsType CharacteristicsType{};
  float Value = 0;
  int X = 0;
  int Y = 0;

  QUARN_FIELDS(Source, Type, CharacteristicsType, Value, X, Y)
};

/// When a chameleon on the board will turn into another tower.
struct ChameleonTowerDetails {
  float ConversionTime = 0;  // battle ms
  Guid TowerId;

  QUARN_FIELDS(ConversionTime, TowerId)
};

/// A chameleon and the tower that it turns into.
struct ApplyChameleonDetailsModel {
  Guid Tower;
  Guid NewTower;
  NullableString NewTowerId;
  int Stacks = 0;

  QUARN_FIELDS(Tower, NewTower, NewTowerId, Stacks)
};

/// A tower and the one that a boss's shuffle puts in its place.
struct ReplaceTowerModel {
  Guid SpawnedTowerGuid;
  NullableString TowerId;
  Guid TowerGuid;

  QUARN_FIELDS(SpawnedTowerGuid, TowerId, TowerGuid)
};

}  // namespace quarn
