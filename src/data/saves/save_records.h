#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/random/guid.h"
#include "core/records/fields.h"
#include "core/records/nullable.h"
#include "core/util/collections.h"

// The player's saved state, as plain records. Members are written in the order listed, and the
// file's readers depend on that order and on these names, so neither changes lightly. A member held
// in `std::optional` is a record that may be absent and is written as null; a plain record member
// is always written.

namespace quarn {

template <class T>
using SavedList = Nullable<std::vector<T>>;

/// Counts by key, such as quest id or action name.
using SavedCounts = OrderedMap<std::string, int>;

struct ItemSave {
  NullableString Id;
  int Amount = 0;

  QUARN_FIELDS(Id, Amount)
};

struct TowerBattleSetSave {
  SavedList<NullableString> Towers;  // tower ids, slot by slot
  int Index = 0;

  QUARN_FIELDS(Towers, Index)
};

/// A card. Its total experience isn't kept: that counts only since the game started.
struct TowerSave {
  NullableString Id;
  int Level = 0;
  int Exp = 0;

  QUARN_FIELDS(Id, Level, Exp)
};

struct TowerLootSave {
  NullableString Id;
  int Amount = 0;

  QUARN_FIELDS(Id, Amount)
};

struct ItemLootSave {
  NullableString Id;
  int Amount = 0;

  QUARN_FIELDS(Id, Amount)
};

struct LootSave {
  NullableString LootId;  // empty for loot made from plain amounts
  int Exp = 0;
  SavedList<std::optional<TowerLootSave>> Towers;
  SavedList<std::optional<ItemLootSave>> Items;
  NullableString IconAddress;
  int LootAnimationType = 0;

  QUARN_FIELDS(LootId, Exp, Towers, Items, IconAddress, LootAnimationType)
};

struct PriceSave {
  SavedList<ItemSave> Prices;  // null for a group without lines
  NullableString PurchaseId;
  int Type = 0;

  QUARN_FIELDS(Prices, PurchaseId, Type)
};

struct ShopItemSave {
  NullableString Id;
  std::optional<LootSave> Loot;
  PriceSave Price;
  bool AutoBuy = false;
  bool IsTargetTower = false;
  bool MultiBuy = false;
  int BuyAmount = 0;
  bool ResetOnBuy = false;

  QUARN_FIELDS(Id, Loot, Price, AutoBuy, IsTargetTower, MultiBuy, BuyAmount, ResetOnBuy)
};

/// A section of the main shop. Only a savable one keeps its offers; another is rolled anew.
struct ShopSectionSave {
  NullableString Id;
  NullableString ScheduleSectionId;
  NullableString TitleAddress;
  NullableString SectionAddress;
  NullableString ItemAddress;
  SavedList<std::optional<ShopItemSave>> ShopItems;
  std::int64_t ExpireTime = 0;  // server ms
  bool Savable = false;
  bool HasExpireTime = false;

  QUARN_FIELDS(Id, ScheduleSectionId, TitleAddress, SectionAddress, ItemAddress, ShopItems,
               ExpireTime, Savable, HasExpireTime)
};

struct QuestSave {
  NullableString QuestId;
  int CurrentAmount = 0;
  int Status = 0;
  bool Rerolled = false;
  NullableString AdditionalTarget;

  QUARN_FIELDS(QuestId, CurrentAmount, Status, Rerolled, AdditionalTarget)
};

struct BattleRewardSave {
  int Multiplier = 0;
  int Exp = 0;
  int Soft = 0;
  int Hard = 0;
  int Cards = 0;

  QUARN_FIELDS(Multiplier, Exp, Soft, Hard, Cards)
};

struct CallbackContextSave {
  SavedList<std::optional<LootSave>> ReceivedLoot;  // oldest first

  QUARN_FIELDS(ReceivedLoot)
};

/// Unix ms.
struct TimeContextSave {
  std::int64_t SyncedServerTime = 0;
  std::int64_t TimeOfSync = 0;
  std::int64_t InstallTime = 0;

  QUARN_FIELDS(SyncedServerTime, TimeOfSync, InstallTime)
};

struct PublicOnlineContextSave {
  quarn::Guid PlayerGuid;
  int Exp = 0;
  int Level = 0;
  int MaxReachedExp = 0;
  float WinRate = 0;
  NullableString Nickname;

  QUARN_FIELDS(PlayerGuid, Exp, Level, MaxReachedExp, WinRate, Nickname)
};

struct PrivateOnlineContextSave {
  TimeContextSave TimeContext;
  SavedList<ItemSave> Wallet;
  SavedList<std::optional<TowerBattleSetSave>> TowerSets;
  SavedList<std::optional<TowerSave>> Towers;
  int SelectedTowerSet = 0;
  float CritPower = 0;
  SavedList<NullableString> FreeBattlePassRewards;
  SavedList<NullableString> PremiumBattlePassRewards;
  std::optional<CallbackContextSave> CallbackContext;
  SavedList<std::optional<ShopSectionSave>> MainShopSections;
  int WinStreak = 0;
  std::optional<LootSave> BattleLoot;
  int Wins = 0;
  int Losses = 0;
  int BattlesVsBots = 0;
  int BattlesVsPlayers = 0;
  SavedList<std::optional<QuestSave>> Quests;
  int QuestsResetTime = 0;  // server seconds
  bool IsQuestRerolled = false;
  std::int64_t CoopTicketsResetTime = 0;  // server ms; -1 for none
  NullableString LastPaidCoopGameRoomName;
  int Language = 0;  // -1 until chosen
  bool IsBurningModeActivated = false;
  bool GdprConsentReceived = false;
  bool IsTutorialWasShown = false;
  bool HasMenuTutorialBeenShown = false;
  bool RateUsShowed = false;
  SavedCounts CompletedQuests;

  QUARN_FIELDS(TimeContext, Wallet, TowerSets, Towers, SelectedTowerSet, CritPower,
               FreeBattlePassRewards, PremiumBattlePassRewards, CallbackContext, MainShopSections,
               WinStreak, BattleLoot, Wins, Losses, BattlesVsBots, BattlesVsPlayers, Quests,
               QuestsResetTime, IsQuestRerolled, CoopTicketsResetTime, LastPaidCoopGameRoomName,
               Language, IsBurningModeActivated, GdprConsentReceived, IsTutorialWasShown,
               HasMenuTutorialBeenShown, RateUsShowed, CompletedQuests)
};

struct OnlineContextSave {
  PublicOnlineContextSave Public;
  PrivateOnlineContextSave Private;

  QUARN_FIELDS(Public, Private)
};

struct SettingsContextSave {
  bool IsSoundEnabled = false;
  bool IsMusicEnabled = false;
  bool IsPersonalizeAdsEnabled = false;

  QUARN_FIELDS(IsSoundEnabled, IsMusicEnabled, IsPersonalizeAdsEnabled)
};

struct OfflineContextSave {
  SettingsContextSave SettingsContext;
  std::optional<BattleRewardSave> LeaveBattlePenalty;
  SavedCounts LimitedActions;
  bool IsGameWithFriend = false;

  QUARN_FIELDS(SettingsContext, LeaveBattlePenalty, LimitedActions, IsGameWithFriend)
};

/// The root of the save file.
struct GameContextSave {
  OnlineContextSave Online;
  OfflineContextSave Offline;

  QUARN_FIELDS(Online, Offline)
};

}  // namespace quarn
