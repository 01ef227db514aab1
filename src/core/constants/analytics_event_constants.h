/*
 * Holds the exact texts under which analytics events and their parameters are reported, so that
 * callers share one spelling. Event names carry a dotted prefix for the part of the game they come
 * from, while parameter names have no dot, which keeps the two groups apart even where the words
 * are alike. The texts are literals with static lifetime, so a view of one can be stored freely.
 * Constant names and texts often differ, so read the text before matching it against a report.
 */
#pragma once

#include <string_view>

/// The names of analytics events, which are dotted, and then of their parameters.
namespace quarn::AnalyticsEventConstants {

// Renaming a constant is harmless, but changing its text makes a new event to whoever matches by
// name. Nothing checks that texts are unique: two equal ones would compile and be counted
// together.
inline constexpr std::string_view MenuFirstDeckClick = "Menu.FirstDeckClick";
inline constexpr std::string_view DeckFirstTowerClick = "Deck.FirstTowerClick";
inline constexpr std::string_view MenuFirstShopClick = "Menu.FirstShopClick";
// This text doesn't begin with that of `ShopItemClick`, so the two can be told apart by prefix as
// well as by the whole name.
inline constexpr std::string_view FirstShopItemClick = "Shop.FirstShopItemClick";
inline constexpr std::string_view ShopItemClick = "Shop.ShopItemClick";
inline constexpr std::string_view ShopItemBuy = "Shop.ShopItemBuy";
inline constexpr std::string_view DeckFirstChangeTowerSetClick = "Deck.FirstChangeTowerSetClick";
// The three purchase events share the prefix "Inapp.Purchase", so one prefix search finds starts,
// completions and failures together.
inline constexpr std::string_view InappPurchaseStart = "Inapp.PurchaseStart";
inline constexpr std::string_view InappPurchaseComplete = "Inapp.PurchaseComplete";
inline constexpr std::string_view InappPurchaseFail = "Inapp.PurchaseFail";
inline constexpr std::string_view AdStart = "Ad.Start";
inline constexpr std::string_view AdComplete = "Ad.Complete";
// Battle clicks use underscores after the dot. The part after "Battle." starts with the mode, so
// "Battle.Pvp_" selects the four PvP clicks and "Battle.Coop_" the four co-op ones.
inline constexpr std::string_view BattleFirstPvpClick = "Battle.Pvp_First_Click";
inline constexpr std::string_view BattleFirstPvpRandomClick = "Battle.Pvp_Random_First_Click";
inline constexpr std::string_view BattleFirstPvpWithFriendClick =
    "Battle.Pvp_With_Friend_First_Click";
inline constexpr std::string_view BattleFirstPvpTutorialClick = "Battle.Pvp_Tutorial_First_Click";
inline constexpr std::string_view BattleFirstCoopClick = "Battle.Coop_First_Click";
inline constexpr std::string_view BattleFirstCoopRandomClick = "Battle.Coop_Random_First_Click";
inline constexpr std::string_view BattleFirstCoopWithFriendClick =
    "Battle.Coop_With_Friend_First_Click";
inline constexpr std::string_view BattleFirstCoopTutorialClick = "Battle.Coop_Tutorial_First_Click";
inline constexpr std::string_view BattleStart = "Battle.Start";
inline constexpr std::string_view BattleFinish = "Battle.Finish";
inline constexpr std::string_view SettingsPopupFirstOpen = "Settings.Open.First";
inline constexpr std::string_view OurGamesPopupFirstOpen = "OurGames.Open.First";
// This text is that of `FoxRiddleOpen` with ".First" added. A search by prefix for the shorter one
// finds both, so compare whole names when counting.
inline constexpr std::string_view FoxRiddleFirstClick = "OurGames.Fox.Click.First";
inline constexpr std::string_view FoxRiddleOpen = "OurGames.Fox.Click";
inline constexpr std::string_view RateUsShown = "RateUs.Shown";
inline constexpr std::string_view RateUsStarClick = "RateUs.StarClick";
// The answer is the last part of the name, not a parameter: accepted and declined are separate
// events for each of the two questions.
inline constexpr std::string_view RateUsGiveFeedbackAccepted = "RateUs.GiveFeedback.Accepted";
inline constexpr std::string_view RateUsGiveFeedbackDeclined = "RateUs.GiveFeedback.Declined";
inline constexpr std::string_view RateUsGoToStoreAccepted = "RateUs.GoToStore.Accepted";
inline constexpr std::string_view RateUsGoToStoreDeclined = "RateUs.GoToStore.Declined";
inline constexpr std::string_view QuestRewardClaim = "Quest.Reward.Claim";
inline constexpr std::string_view QuestReroll = "Quest.Reroll";

// Parameters start here. Only some constants have the `Param` suffix, so its absence doesn't mark
// an event; the missing dot in the text does.
inline constexpr std::string_view BattleTypeParam = "BattleType";
inline constexpr std::string_view TimeParam = "Time";
inline constexpr std::string_view WithBotParam = "WithBot";
inline constexpr std::string_view EnemyLevelParam = "EnemyLevel";
inline constexpr std::string_view EnemyWinRateParam = "EnemyWinRate";
inline constexpr std::string_view EnemyPlayerIdParam = "EnemyPlayerId";
// The text is just "Bot", close to "WithBot" above, and the two are separate keys.
inline constexpr std::string_view BotPlayerIdParam = "Bot";
inline constexpr std::string_view IsWinnerBattleParam = "IsWinner";
inline constexpr std::string_view BattleDuration = "BattleDuration";
inline constexpr std::string_view InappIdParam = "InappId";
// Here the suffix is part of the text too, unlike in the other parameters.
inline constexpr std::string_view InappFailReasonParam = "InappFailReasonParam";
inline constexpr std::string_view ShopItemIdParam = "ShopItemId";
inline constexpr std::string_view TowerIdParam = "TowerId";
inline constexpr std::string_view TowerPositionParam = "TowerPos";
// Distinct from "EnemyWinRate", so one event can carry both rates.
inline constexpr std::string_view WinRate = "WinRate";
inline constexpr std::string_view PlayerExp = "Exp";
inline constexpr std::string_view PlayerMaxExp = "MaxExp";
inline constexpr std::string_view PlayerLevel = "Lvl";
inline constexpr std::string_view TotalBattles = "TotalBattles";
inline constexpr std::string_view OpenedTowersCount = "TowersCount";
inline constexpr std::string_view BattlesVsPlayers = "BattlesVsPlayers";
inline constexpr std::string_view BattlesVsBots = "BattlesVsBots";
inline constexpr std::string_view MoneyHard = "MoneyHard";
inline constexpr std::string_view MoneySoft = "MoneySoft";
inline constexpr std::string_view StarIndex = "StarIndex";
// The text equals the first part of the quest events' names, but without a dot it can't be taken
// for one.
inline constexpr std::string_view QuestId = "Quest";

}  // namespace quarn::AnalyticsEventConstants
