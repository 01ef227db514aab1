/*
 * Gives code that plays sounds one checked spelling for each event name. A mistyped constant fails
 * to compile, while a mistyped literal would pass as any other `std::string_view`.
 */
#pragma once

#include <string_view>

/// The names of the sound events.
namespace quarn::SoundMap {

// Each text repeats its constant's name exactly. Keep the two in step when renaming, and remember
// that the text is what the sound adapter receives.
inline constexpr std::string_view Click = "Click";
inline constexpr std::string_view PowerUpTower = "PowerUpTower";
inline constexpr std::string_view StackTower = "StackTower";
inline constexpr std::string_view Explosion = "Explosion";
inline constexpr std::string_view SpawnTower = "SpawnTower";
inline constexpr std::string_view BattleResultShow = "BattleResultShow";
inline constexpr std::string_view PlayerHpLost = "PlayerHpLost";
inline constexpr std::string_view BattleEnd = "BattleEnd";
inline constexpr std::string_view TakeQuestReward = "TakeQuestReward";
inline constexpr std::string_view GiveLoot = "GiveLoot";
inline constexpr std::string_view GiveSoftMoney = "GiveSoftMoney";
inline constexpr std::string_view GiveHardMoney = "GiveHardMoney";
inline constexpr std::string_view ShowLootPreview = "ShowLootPreview";
inline constexpr std::string_view ShowChestPreview = "ShowChestPreview";
inline constexpr std::string_view GiveBattleLoot = "GiveBattleLoot";
inline constexpr std::string_view LootboxPurchased = "LootboxPurchased";

}  // namespace quarn::SoundMap
