#pragma once

#include <string>
#include <vector>

#include "core/records/fields.h"
#include "core/util/collections.h"
#include "data/entities/economy_entities.h"
#include "data/entities/tower_quality.h"

// Game data stores these enumerations by number or by name: neither may change.

namespace quarn {

enum class TowerType { Active, Buff };

enum class TowerAttackType {
  None,
  Simple,
  FirstSimpleWithAdditional,
  Chain,
  Poison,
  Miner,
  Death,
  GoldPower,
  SpawnMine,
  SpawnSpikes,
  Freeze,
  FirstWithNeighborsMultiplier,
  Teleport,
  EachNAttack,
  ArmorDecrease,
};

enum class AttackVisualType {
  None,
  Simple,
  ElectricityChain,
  FireExplosion,
  ExtraBullet,
  InstantExplosion,
};

enum class TowerSelectEnemyType {
  FirstN,
  RandomN,
  FirstAoe,
  FirstNUnpoisoned,
  Fat,
  Unfreezed,
  RandomNArmored,
};

enum class BuffType { Mul, Sum };

enum class BuffPositionType { Neighbours };

enum class TowerEffect {
  None,
  CanStackWithAny,       // stacks with a tower of any kind and equal stacks
  CanReplace,            // swaps places with a tower that it can't stack with
  DependentOnNeighbors,  // grows with the group of its own kind that it touches
  Chameleon,             // turns into another tower after `ChameleonTime`
  RandomStackChameleon,  // a chameleon whose new stacks are drawn from 1 to 4
};

enum class FreezeType { None, Ice, Net };

enum class CharacteristicsType {
  None,
  Attack,
  Speed,
  AttackSpeed,  // ms between attacks, despite its name
  Health,
  Damage,
  EnemiesCount,
  AoeRange,
  AdditionalDamage,
  SecondTargetDamagePercent,
  ThirdTargetDamagePercent,
  PoisonDamage,
  Interval,
  MineAmount,
  KillChance,
  GoldPower,
  MinesCount,
  TriggerRadius,
  SpikesCount,
  AdditionalLifetime,
  Cooldown,
  MaxFreezes,
  FreezePower,
  AdditionalCritChance,
  AdditionalDamagePercent,
  ChameleonTime,
  StackHealingPercentage,
  TeleportChance,
  ChameleonStackUpChance,
  ChameleonStackDownChance,
  EachNAttack,
  EachNAttackDamageMultiplier,
  FreezeChance,
  FreezeDuration,
  DamageIncreasePerSecond,
  DamageIncreaseTimeMax,
  DamageIncreasePerEnemyStack,
  ArmorDecrease,
  MaxArmorDecreases,
  CellsCount,
};

using CharacteristicValues = OrderedMap<CharacteristicsType, float>;

/// One kind of tower.
struct TowerEntity {
  std::string Id;
  TowerType Type{};
  TowerAttackType AttackType{};
  quarn::AttackVisualType AttackVisualType{};
  TowerSelectEnemyType SelectEnemyType{};
  TowerQuality Quality{};
  quarn::BuffType BuffType{};
  quarn::BuffPositionType BuffPositionType{};
  CharacteristicValues Characteristics;  // of a buff tower: what it lays on its neighbours
  CharacteristicValues BattleUpgrades;   // added per power-up level
  CharacteristicValues DeckUpgrades;     // added per card level above the first
  std::string PrefabAddress;
  std::string BulletAddress;
  std::string ExtraBulletAddress;
  std::string IconAddress;
  std::vector<PriceGroup> SpawnPrices;  // read by no rule
  std::vector<TowerEffect> Effects;
  bool BotAvailable = false;
  bool IgnoreTimePredictionOffset = false;  // fires at its attack time, not up to 200 ms ahead
  quarn::FreezeType FreezeType{};
  std::vector<float> Color;     // red, green, blue and alpha, from 0 to 1
  std::string ProjectileColor;  // as in HTML

  bool HasEffect(TowerEffect effect) const { return Contains(Effects, effect); }

  QUARN_FIELDS(Id, Type, AttackType, AttackVisualType, SelectEnemyType, Quality, BuffType,
               BuffPositionType, Characteristics, BattleUpgrades, DeckUpgrades, PrefabAddress,
               BulletAddress, ExtraBulletAddress, IconAddress, SpawnPrices, Effects, BotAvailable,
               IgnoreTimePredictionOffset, FreezeType, Color, ProjectileColor)
};

}  // namespace quarn
