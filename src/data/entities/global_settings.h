/*
 * Gathers the game's settings into one tree with GlobalSettingsEntity at its root. The root holds
 * each group by value, so a copy of it is a deep one, and a reference to a group is good only as
 * long as the root lives. The structs have no logic and check no ranges. Time units differ between
 * fields, so read the unit beside each before using it.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/entities/battle_settings.h"
#include "data/entities/presentation_settings.h"
#include "data/entities/progress_entities.h"

namespace quarn {

struct GameSettingsEntity {
  std::string Id;
  int MatchmakingVersion = 0;  // only equal versions meet
  bool DisableBotLogic = false;
  int NeedPlayersAmount = 0;
  int EnemyWaitingTimeout = 0;  // ms before the bot stands in
  std::string GdprLink;
  int BotLevelDeviation = 0;      // of a bot's shown level from the player's
  float BotWinrateDeviation = 0;  // of a bot's shown win rate from 50 %
  std::string GooglePlayLink;
  std::string MailToAddress;

  QUARN_FIELDS(Id, MatchmakingVersion, DisableBotLogic, NeedPlayersAmount, EnemyWaitingTimeout,
               GdprLink, BotLevelDeviation, BotWinrateDeviation, GooglePlayLink, MailToAddress)
};

/// What a new player owns.
struct StartGameSettingsEntity {
  std::string Id;
  std::vector<std::string> InitialTowersDeck;
  // Amounts by item id, in the form that CreateWallet takes.
  OrderedMap<std::string, int> InitialItems;

  QUARN_FIELDS(Id, InitialTowersDeck, InitialItems)
};

struct BattlePassSettingsEntity {
  std::string Id;
  // Order matters, because a step's `Exp` counts from the step before: with 10 and then 20, the
  // second is reached at 30 in all.
  std::vector<BattlePassRewardEntity> BattlePassRewards;

  QUARN_FIELDS(Id, BattlePassRewards)
};

struct ShopSettingsEntity {
  std::string Id;
  std::string CardsChestLootId;
  // A single price rather than a PriceGroup, so it is one item and has no payment type.
  Price CardsChestPrice;
  // ShopFactory builds a section from an entry's `DefaultSection` and dates its expiry from
  // `ExpireSecondsOffset`.
  std::vector<ShopSectionScheduleEntity> MainSchedule;

  QUARN_FIELDS(Id, CardsChestLootId, CardsChestPrice, MainSchedule)
};

struct QuestsSettingsEntity {
  std::string Id;
  int ResetTime = 0;  // seconds
  int MaxQuestsCount = 0;

  QUARN_FIELDS(Id, ResetTime, MaxQuestsCount)
};

struct PlayerLevelsSettingsEntity {
  std::string Id;
  // With 100 and 250, level 2 takes 100 experience and level 3 another 250.
  std::vector<int> LevelRanges;  // element i: the experience from level i + 1 to the next

  QUARN_FIELDS(Id, LevelRanges)
};

struct PlayerSettingsEntity {
  std::string Id;
  PlayerLevelsSettingsEntity PlayerLevelsSettings;
  PriceGroup ResetPlayerProgressPrice;
  // An absent price differs from a group without prices, which means free.
  std::optional<PriceGroup> ChangeNicknamePrice;  // read by no rule

  QUARN_FIELDS(Id, PlayerLevelsSettings, ResetPlayerProgressPrice, ChangeNicknamePrice)
};

// `Production` comes first, so it is what a value-initialised variant holds.
enum class SettingsVariant { Production, Testing, Develop };

/// Every tunable number that doesn't belong to one record.
struct GlobalSettingsEntity {
  std::string Id;
  SettingsVariant Variant{};  // read by no rule
  SoundSettingsEntity SoundSettings;
  BattleSettingsEntity BattleSettings;
  CoopSettingsEntity CoopSettings;
  MobsHpSettingsEntity MobHpSettings;
  // The member shares its type's name, so the type is written with its namespace; inside this
  // struct the bare name means the member.
  quarn::MobsLootSettingsEntity MobsLootSettingsEntity;
  WavesSettingsEntity WavesSettings;
  GameSettingsEntity GameSettings;
  StartGameSettingsEntity StartGameSettings;
  // ShopFactory keeps its tower settings by reference, so a factory given this member must not
  // outlive it.
  TowerSettingsEntity TowerSettings;
  MobsSpeedSettingsEntity MobsSpeedSettings;
  UiSettingsEntity UiSettings;
  BattlePassSettingsEntity BattlePassSettings;
  ShopSettingsEntity ShopSettings;
  AssetSettingsEntity AssetSettings;
  QuestsSettingsEntity QuestsSettings;
  QuestsUiSettingsEntity QuestsUiSettings;
  PlayerSettingsEntity PlayerSettings;
  TutorialSettingsEntity TutorialSettings;

  QUARN_FIELDS(Id, Variant, SoundSettings, BattleSettings, CoopSettings, MobHpSettings,
               MobsLootSettingsEntity, WavesSettings, GameSettings, StartGameSettings,
               TowerSettings, MobsSpeedSettings, UiSettings, BattlePassSettings, ShopSettings,
               AssetSettings, QuestsSettings, QuestsUiSettings, PlayerSettings, TutorialSettings)
};

}  // namespace quarn
