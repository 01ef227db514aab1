#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/random/guid.h"
#include "data/economy/shop.h"
#include "data/economy/wallet.h"
#include "data/match/battle_result.h"
#include "data/towers/tower_cards.h"

namespace quarn {

/// What other players may know of this one.
struct PublicOnlineContext {
  Guid PlayerGuid;
  NullableString PlayerNickname;
  float WinRate = 0;
  int Exp = 0;
  int MaxReachedExp = 0;  // what the battle pass follows
  int Level = 1;
};

/// All in Unix ms. The first two give the server's offset from the device's clock.
struct TimeContext {
  std::int64_t SyncedServerTime = 0;
  std::int64_t TimeOfSync = 0;
  std::int64_t InstallTime = 0;
};

struct CallbackContext {
  std::vector<LootModel> ReceivedLoots;  // granted but not yet shown, oldest first
};

enum class QuestStatus { Inactive, InProgress, Completed, Done };

struct QuestModel {
  const QuestEntity* Entity = nullptr;
  QuestStatus Status{};
  int CurrentAmount = 0;
  bool Rerolled = false;
  NullableString AdditionalTarget;  // the tower of a quest that names one
};

/// The player's account.
struct PrivateOnlineContext {
  quarn::TimeContext TimeContext;
  quarn::Wallet Wallet;

  std::vector<TowerModel> Towers;  // in the order of `SortCards`
  std::vector<TowerBattleSet> TowerSets;
  int SelectedTowerSetIndex = 0;  // always within `TowerSets`
  float CritPower = 0;

  std::vector<const BattlePassRewardEntity*> FreeBattlePassRewards;  // those taken
  std::vector<const BattlePassRewardEntity*> PremiumBattlePassRewards;
  quarn::CallbackContext CallbackContext;
  std::vector<ShopSectionModel> MainShopSections;

  int WinStreak = 0;
  int Wins = 0;
  int Losses = 0;
  int BattlesVsBots = 0;
  int BattlesVsPlayers = 0;
  std::optional<LootModel> BattleLoot;  // of the last battle, until it is granted

  std::vector<QuestModel> Quests;
  OrderedMap<std::string, int> CompletedQuests;  // times, by quest id
  bool IsQuestRerolled = false;                  // since the last reset
  int QuestsResetTime = 0;                       // server seconds of the last reset

  std::int64_t CoopTicketsResetTime = -1;  // server ms of the next refill; -1 for none
  NullableString LastPaidCoopGameRoomName;

  int Language = -1;  // a `SystemLanguage`; -1 until the player chooses
  bool IsBurningModeActivated = false;
  bool GdprConsentReceived = false;
  bool HasBattleTutorialBeenShown = false;
  bool HasMenuTutorialBeenShown = false;
  bool RateUsShowed = false;

  TowerBattleSet& SelectedTowerSet() { return TowerSets.at(SelectedTowerSetIndex); }
  const TowerBattleSet& SelectedTowerSet() const { return TowerSets.at(SelectedTowerSetIndex); }

  /// Null for a tower that isn't owned. Valid until a new card is won.
  TowerModel* FindCard(std::string_view towerId);
  const TowerModel* FindCard(std::string_view towerId) const;

  /// The towers that aren't owned, in table order.
  std::vector<const TowerEntity*> GetClosedTowers(const Repository<TowerEntity>& towers) const;

  /// The levels of those among `towerIds` that are owned, in the collection's order.
  TowerLevelMap GetTowerLevels(std::span<const std::string> towerIds) const;
};

struct OnlineContext {
  PublicOnlineContext Public;
  PrivateOnlineContext Private;
};

struct SoundSettings {
  bool IsSoundEnabled = true;
  bool IsMusicEnabled = true;
};

struct SettingsContext {
  quarn::SoundSettings SoundSettings;
  bool IsPersonalizeAdsEnabled = true;
};

/// What belongs to this device rather than to the account.
struct OfflineContext {
  quarn::SettingsContext SettingsContext;
  /// Stored when a PvP battle starts and cleared when it ends; charged if the game dies between.
  std::optional<BattleRewardModel> LeaveBattlePenalty;
  bool IsBattleWithFriend = false;
  OrderedMap<std::string, int> LimitedActions;  // times done, by action
};

/// The player's whole saved state. There is one for the life of the game, changed and replaced in
/// place, so a reference to any of its parts stays good.
struct GameContext {
  OnlineContext Online;
  OfflineContext Offline;
};

}  // namespace quarn
