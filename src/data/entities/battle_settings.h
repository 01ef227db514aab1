#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/entities/economy_entities.h"
#include "data/entities/mob_entities.h"
#include "data/entities/tower_entity.h"

namespace quarn {

/// What a PvP battle pays.
struct BattleRewardsSettingsEntity {
  std::string Id;
  ItemEntity ItemSoft;
  ItemEntity ItemHard;
  ItemEntity ItemCard;
  int MinWinExperience = 0;
  int MaxWinExperience = 0;
  int RandomWinExperienceOffset = 0;
  float LoseExperienceMod = 0;
  int MinWinSoft = 0;
  int MaxWinSoft = 0;
  int RandomWinSoftOffset = 0;
  int WinStreakSoftMultiplier = 0;
  int WinStreakHardMultiplier = 0;
  int WinStreakExpMultiplier = 0;
  int BurningModeWinExp = 0;
  int BurningModeWinHard = 0;
  int BurningModeWinSoft = 0;

  QUARN_FIELDS(Id, ItemSoft, ItemHard, ItemCard, MinWinExperience, MaxWinExperience,
               RandomWinExperienceOffset, LoseExperienceMod, MinWinSoft, MaxWinSoft,
               RandomWinSoftOffset, WinStreakSoftMultiplier, WinStreakHardMultiplier,
               WinStreakExpMultiplier, BurningModeWinExp, BurningModeWinHard, BurningModeWinSoft)
};

struct BattleSettingsEntity {
  std::string Id;
  quarn::BattleRewardsSettingsEntity BattleRewardsSettingsEntity;
  ItemEntity BaseBattleCurrency;        // pays for towers and power-ups
  OrderedMap<std::string, int> Wallet;  // what each participant starts with
  int PlayerLifeCount = 0;
  int StartTowerCoast = 0;              // the first tower's price
  int MobRespawnCounter = 0;            // read by no rule
  std::vector<int> TowerUpgradesPrice;  // of the power-up from each level
  int MinMobSpawnTimeOffset = 0;        // ms between two mobs on one board
  float WaveSpawnTimeOffset = 0;        // seconds of lead before a battle and before each segment

  QUARN_FIELDS(Id, BattleRewardsSettingsEntity, BaseBattleCurrency, Wallet, PlayerLifeCount,
               StartTowerCoast, MobRespawnCounter, TowerUpgradesPrice, MinMobSpawnTimeOffset,
               WaveSpawnTimeOffset)
};

struct CoopSettingsEntity {
  std::string Id;
  std::string CoopCurrencyId;
  ShopItemEntity Purchase;  // offered to a player without a ticket
  LootEntity AdsLoot;
  PriceGroup GameCost;
  int CoopTicketsMaxCount = 0;
  std::int64_t CoopTicketsResetInterval = 0;  // ms

  QUARN_FIELDS(Id, CoopCurrencyId, Purchase, AdsLoot, GameCost, CoopTicketsMaxCount,
               CoopTicketsResetInterval)
};

struct TowerSettingsEntity {
  std::string Id;
  float CritChance = 0;
  float BaseCritPower = 0;
  /// Per quality, the cards needed to leave each level. The lowest key is a new card's level.
  OrderedMap<TowerQuality, OrderedMap<int, int>> ExpMap;
  OrderedMap<int, PriceGroup> LevelUpPrices;
  OrderedMap<int, PriceGroup> LegendaryLevelUpPrices;
  OrderedMap<int, float> AdditionalCrit;  // crit power for each card that reaches the level
  OrderedMap<CharacteristicsType, TowerEffect> CharacteristicsAdditionalEffects;
  std::vector<CharacteristicsType> DescriptionIgnoreCharacteristics;
  OrderedMap<TowerQuality, int> BaseSoftPrice;  // of one card

  QUARN_FIELDS(Id, CritChance, BaseCritPower, ExpMap, LevelUpPrices, LegendaryLevelUpPrices,
               AdditionalCrit, CharacteristicsAdditionalEffects, DescriptionIgnoreCharacteristics,
               BaseSoftPrice)
};

/// The health, in one wave segment, of mobs that no wave row speaks for.
struct MobHpSettingEntity {
  int Level = 0;
  OrderedMap<MobType, int> HealthMap;

  QUARN_FIELDS(Level, HealthMap)
};

struct MobsHpSettingsEntity {
  std::string Id;
  std::vector<MobHpSettingEntity> Settings;

  QUARN_FIELDS(Id, Settings)
};

struct MobLootSettingEntity {
  int Level = 0;  // kills always use level 1
  OrderedMap<MobType, std::optional<LootEntity>> Loot;
  std::optional<LootEntity> BossLoot;  // read by no rule

  QUARN_FIELDS(Level, Loot, BossLoot)
};

struct MobsLootSettingsEntity {
  std::string Id;
  std::vector<MobLootSettingEntity> Settings;
  LootEntity BossLoot;  // its items are multiplied by the wave segment's index

  QUARN_FIELDS(Id, Settings, BossLoot)
};

struct MobSpeedSettingEntity {
  MobType Type{};
  float Speed = 0;  // path cells a second

  QUARN_FIELDS(Type, Speed)
};

struct MobsSpeedSettingsEntity {
  std::string Id;
  std::vector<MobSpeedSettingEntity> Settings;

  /// A type without a row doesn't move.
  float SpeedOf(MobType type) const {
    const auto* row = FindBy(Settings, &MobSpeedSettingEntity::Type, type);
    return row ? row->Speed : 0;
  }

  QUARN_FIELDS(Id, Settings)
};

/// The segments of a battle, in order; the last repeats for ever.
struct WavesSettingsEntity {
  std::string Id;
  std::vector<WaveSegmentEntity> WaveSegments;
  std::vector<WaveSegmentEntity> CoopWaveSegments;
  std::vector<int> CoopRewards;  // read by no rule

  QUARN_FIELDS(Id, WaveSegments, CoopWaveSegments, CoopRewards)
};

struct TutorialSettingsEntity {
  std::string Id;
  std::string BaseMobId;
  std::vector<std::string> TowersSet;
  std::vector<std::string> StackTowersIds;  // what each stacking gives, in turn
  std::vector<std::string> BuildTowersIds;  // what each build gives, in turn
  std::int64_t DefaultPauseTimeoutMs = 0;

  QUARN_FIELDS(Id, BaseMobId, TowersSet, StackTowersIds, BuildTowersIds, DefaultPauseTimeoutMs)
};

}  // namespace quarn
