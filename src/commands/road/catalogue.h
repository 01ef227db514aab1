/*
 * Numbers the command records by their place in one list, so that a record type yields its wire
 * key at compile time. RecordList does the counting, Catalogue fixes the order, and WireKeyCount
 * and CommandRecord are both derived from it. Moving or removing an entry shifts the keys of those
 * after it, and devices with different lists would then take one record for another. The test
 * record stays last because its key, 64, doubles as the number of keys that travel.
 */
#pragma once

#include <type_traits>

#include "commands/battleground/battleground_records.h"
#include "commands/economy/shop_records.h"
#include "commands/economy/wallet_records.h"
#include "commands/match/match_records.h"
#include "commands/match/tutorial_records.h"
#include "commands/mobs/mob_records.h"
#include "commands/profile/profile_records.h"
#include "commands/profile/progress_records.h"
#include "commands/towers/tower_records.h"

namespace quarn {

// Holds no data: the order of the template arguments is all there is to it, and the keys follow
// from that order alone.
template <class... Records>
struct RecordList {
  // Counts the test record too, so for Catalogue it is 65, one more than WireKeyCount.
  static constexpr int Size = sizeof...(Records);

  /// The record's place in the list; `Size` for a type that isn't in it.
  template <class Data>
  static constexpr int KeyOf = [] {
    // The fold compares from left to right and stops at the first match, adding one for each type
    // passed over. For GiveBattleItemCommandData the first comparison fails and makes the key 1,
    // then the second matches and ends the count.
    int key = 0;
    (void)((std::is_same_v<Data, Records> || (++key, false)) || ...);
    // Without a match every entry has been counted, which is how a foreign type ends up with
    // `Size`.
    return key;
  }();
};

/// Every command record. A record's place is its key on the wire, so a new one goes after the last
/// that travels.
using Catalogue = RecordList<                //
    ChangeWaveLevelCommandData,              // 0
    GiveBattleItemCommandData,               // 1
    GiveInGameItemCommandData,               // 2
    GiveItemCommandData,                     // 3
    PayCommandData,                          // 4
    TowerGiveBattleItemCommandData,          // 5
    FinishBattleTutorialCommandData,         // 6
    FinishMenuTutorialCommandData,           // 7
    PauseTutorialCommandData,                // 8
    StartTutorialCommandData,                // 9
    ApplyChameleonTowerCommandData,          // 10
    PowerUpTowerCommandData,                 // 11
    ReplaceTowersCommandData,                // 12
    ScheduleAttackCommandData,               // 13
    SelectTowerBattleSetCommandData,         // 14
    SetTowerToCurrentSetCommandData,         // 15
    ShuffleTowersCommandData,                // 16
    SpawnMineCommandData,                    // 17
    SpawnTowerCommandData,                   // 18
    SpawnTowerFatCommandData,                // 19
    StackTowersCommandData,                  // 20
    UpgradeTowerCommandData,                 // 21
    ForceRefreshMainShopSectionCommandData,  // 22
    IncrementShopItemBuyCounterCommandData,  // 23
    RefreshMainShopCommandData,              // 24
    RerollQuestCommandData,                  // 25
    ResetQuestsCommandData,                  // 26
    TakeQuestRewardCommandData,              // 27
    PurchaseCommandData,                     // 28
    PurchaseLootboxCommandData,              // 29
    ChangePlayerNicknameCommandData,         // 30
    GdprConsentCommandData,                  // 31
    HitPlayerCommandData,                    // 32
    RateUsCompletedCommandData,              // 33
    ResetProgressCommandData,                // 34
    ArmorDecreaseCommandData,                // 35
    BlockActionMobCommandData,               // 36
    FreezeMobCommandData,                    // 37
    HitMobCommandData,                       // 38
    PoisonMobCommandData,                    // 39
    ResetMobPositionCommandData,             // 40
    SpawnBossCommandData,                    // 41
    SpawnMobCommandData,                     // 42
    ClearReceivedLootCommandData,            // 43
    GiveLootCommandData,                     // 44
    TakeBattleLootCommandData,               // 45
    ChangeLanguageCommonData,                // 46
    BurningModeActivationCommandData,        // 47
    CoopTicketResetTimeCommandData,          // 48
    CloseBattleCommandData,                  // 49
    ConnectToBattleCommandData,              // 50
    EnableBotCommandData,                    // 51
    FinishBattleCommandData,                 // 52
    LeaveBattleCommandData,                  // 53
    LeaveBattlePenaltyCommandData,           // 54
    PauseBattleCommandData,                  // 55
    ResumeBattleCommandData,                 // 56
    StartBattleCommandData,                  // 57
    DestroyMineCommandData,                  // 58
    DestroySpikesCommandData,                // 59
    SpawnSpikesCommandData,                  // 60
    GiveBattlePassRewardCommandData,         // 61
    IncrementLimitedActionCommandData,       // 62
    BattleClockCommandData,                  // 63
    TestRpcCommandData>;

/// Keys from 0 up to here travel.
inline constexpr int WireKeyCount = Catalogue::KeyOf<TestRpcCommandData>;

// Holds for the test record as well, since 64 is below 65, so meeting it doesn't mean that a
// record travels; that takes a key below WireKeyCount. The comparison is by exact type: a const or
// reference form of a listed record, or a type derived from one, doesn't qualify.
template <class Data>
concept CommandRecord = Catalogue::KeyOf<Data> < Catalogue::Size;

}  // namespace quarn
