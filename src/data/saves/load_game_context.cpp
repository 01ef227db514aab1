/*
 * Rebuilds the live player from the plain records of a save. Saved ids are looked up in the game
 * data and replaced by pointers to its entities, so the game data must outlive the result. Lines
 * whose id is unknown are dropped, and many numbers are brought back into range on the way. The
 * account is put together in steps whose order matters: cards come before decks, and the wallet
 * before the developer's top-up.
 */
#include "data/saves/load_game_context.h"

#include <algorithm>

#include "core/log/log.h"
#include "core/util/enums.h"
#include "core/util/numbers.h"
#include "data/player/new_player.h"

namespace quarn {
namespace {

/// The entity that a saved id names, or null with a line in the log.
template <class Entity>
const Entity* Known(const Repository<Entity>& table, std::string_view id, std::string_view what) {
  const Entity* entity = table.Get(id);
  if (!entity) Log::Info("[Save] Dropped the {} \"{}\", which the game no longer has", what, id);
  return entity;
}

/// Every element of a saved list that isn't null, in order.
template <class T>
std::vector<T> Present(const SavedList<std::optional<T>>& list) {
  // Elements are optional because a saved list may hold nulls. Dropping them closes the gaps, so
  // positions in the result can differ from those in the save.
  std::vector<T> present;
  for (const auto& element : list) {
    if (element) present.push_back(*element);
  }
  return present;
}

// An undefined price type becomes `InGameItems`, and a negative amount becomes 0. A list that was
// null stays null instead of turning into an empty one. Unlike loot lines, the item ids are kept
// without a lookup in the item table.
PriceGroup LoadPrice(const PriceSave& save) {
  PriceGroup group{.PurchaseId = save.PurchaseId};
  const auto type = static_cast<PriceType>(save.Type);
  group.Type = IsDefined(type) ? type : PriceType::InGameItems;
  if (!save.Prices.IsNull()) {
    group.Prices.Emplace();
    for (const ItemSave& line : save.Prices) {
      group.Prices.push_back({.ItemId = line.Id, .Amount = std::max(line.Amount, 0)});
    }
  }
  return group;
}

// A savable section is restored from the save alone, offers included, without asking the section
// table. Any other is created anew by the shop factory from its entity, and gives nothing if the
// table no longer has it.
std::optional<ShopSectionModel> LoadSection(const ShopSectionSave& save,
                                            const SaveLoadParts& parts) {
  ShopSectionModel section;
  if (save.Savable) {
    section = {.Id = save.Id,
               .TitleAddress = save.TitleAddress,
               .SectionAddress = save.SectionAddress,
               .ItemAddress = save.ItemAddress,
               .Savable = true};
    for (const ShopItemSave& item : Present(save.ShopItems)) {
      section.ShopItems.push_back({.Id = item.Id,
                                   .AutoBuy = item.AutoBuy,
                                   .MultiBuy = item.MultiBuy,
                                   .BuyAmount = std::max(item.BuyAmount, 0),
                                   .IsTargetTower = item.IsTargetTower,
                                   .Loot = LoadLoot(item.Loot.value_or(LootSave{}), parts.GameData),
                                   .PriceGroup = LoadPrice(item.Price),
                                   .ResetLootOnBuy = item.ResetOnBuy});
    }
  } else if (const auto* entity = Known(parts.GameData.ShopSections, save.Id, "shop section")) {
    section = parts.Shop.Create(*entity);
  } else {
    return std::nullopt;
  }
  // Set last for both kinds of section: each branch above assigns the whole model and would wipe
  // these fields. For a section from the factory, the saved expiry replaces whatever the factory
  // set.
  section.ScheduleSectionId = save.ScheduleSectionId;
  section.ExpireTime = save.ExpireTime;
  section.HasExpireTime = save.HasExpireTime;
  return section;
}

std::vector<TowerModel> LoadCards(const SavedList<std::optional<TowerSave>>& saves,
                                  const GameDataProvider& gameData) {
  const TowerSettingsEntity& settings = gameData.Settings.TowerSettings;
  std::vector<TowerModel> cards;
  for (const TowerSave& save : Present(saves)) {
    const TowerEntity* tower = Known(gameData.Towers, save.Id, "card");
    // The first card of a tower wins; a later duplicate is skipped together with its level and
    // experience.
    if (!tower || FindBy(cards, &TowerModel::Entity, tower)) continue;
    TowerModel card = CreateTowerCard(settings, *tower);
    // A saved level below the one a new card starts at is ignored along with its experience. With
    // a start at 3 and a maximum of 10, a saved 1 gives a fresh card at 3, while a saved 15 gives
    // 10 and keeps the saved experience.
    if (save.Level >= card.Level) {
      card.Level = std::min(save.Level, GetMaxLevel(settings, tower->Quality));
      card.Exp = std::max(save.Exp, 0);
    }
    cards.push_back(card);
  }
  // Without this, a save whose cards are all unknown would leave nothing to fill the decks with.
  if (cards.empty()) cards = GetInitialTowers(gameData);
  SortCards(cards);
  return cards;
}

/// A deck of owned towers, each once, filled up from the collection in its order.
TowerBattleSet LoadDeck(int index, const TowerBattleSetSave* save,
                        const std::vector<TowerModel>& cards) {
  // `save` may be null, and the deck is then filled from the collection alone. A saved deck of A,
  // X, A, B, where X isn't owned, starts as A, B and goes on with the first cards of the
  // collection not yet in it. It stays shorter than `DeckSize` if too few cards are owned.
  TowerBattleSet deck{.Index = index};
  const auto add = [&](const TowerEntity* tower) {
    // Both rules of a deck, its size and no repeats, are kept here, so the loops below can offer
    // any card.
    if (Count(deck.Towers) < DeckSize && !Contains(deck.Towers, tower))
      deck.Towers.push_back(tower);
  };
  if (save) {
    for (const NullableString& id : save->Towers) {
      const auto card = std::ranges::find(cards, std::string_view(id),
                                          [](const TowerModel& owned) { return owned.Entity->Id; });
      if (card != cards.end()) add(card->Entity);
    }
  }
  for (const TowerModel& card : cards) add(card.Entity);
  return deck;
}

// Needs `account.Towers` loaded and sorted, since decks pick from it in its order. Decks are
// numbered by position after nulls are removed: a list of null and B makes B deck 0. Missing decks
// are made up and those past `DeckCount` are ignored.
void LoadDecks(PrivateOnlineContext& account, const PrivateOnlineContextSave& save) {
  const std::vector<TowerBattleSetSave> decks = Present(save.TowerSets);
  for (int index = 0; index < DeckCount; ++index) {
    account.TowerSets.push_back(LoadDeck(index, ElementAt(decks, index), account.Towers));
  }
  account.SelectedTowerSetIndex = save.SelectedTowerSet;
  // An index with no deck behind it, such as 7 among five decks, falls back to the first.
  if (!ElementAt(account.TowerSets, save.SelectedTowerSet)) account.SelectedTowerSetIndex = 0;
}

Wallet LoadWallet(const SavedList<ItemSave>& saves, const GameDataProvider& gameData) {
  Wallet wallet;
  for (const ItemSave& save : saves) {
    const ItemEntity* item = Known(gameData.Items, save.Id, "wallet item");
    // A battle's currency never outlives its battle.
    if (!item || item->IsBattleCurrency) continue;
    // Keyed by the entity's id, so two lines for one item share an entry and their amounts add up.
    // A negative line counts as 0 and can't take away from the other.
    ItemModel& entry = wallet[item->Id];
    entry.Entity = item;
    entry.Amount = SaturatingAdd(entry.Amount, std::max(save.Amount, 0));
  }
  return wallet;
}

std::vector<const BattlePassRewardEntity*> LoadSteps(const SavedList<NullableString>& ids,
                                                     const GameDataProvider& gameData) {
  std::vector<const BattlePassRewardEntity*> steps;
  for (const NullableString& id : ids) {
    const BattlePassRewardEntity* step = gameData.GetBattlePassReward(id);
    // A step listed twice is kept once, at its first place.
    if (step && !Contains(steps, step)) steps.push_back(step);
  }
  return steps;
}

std::vector<QuestModel> LoadQuests(const SavedList<std::optional<QuestSave>>& saves,
                                   const GameDataProvider& gameData) {
  std::vector<QuestModel> quests;
  for (const QuestSave& save : Present(saves)) {
    const QuestEntity* quest = Known(gameData.Quests, save.QuestId, "quest");
    if (!quest) continue;
    const auto status = static_cast<QuestStatus>(save.Status);
    // A status number outside the enum becomes `InProgress`, so the quest can still be played, and
    // negative progress becomes 0.
    quests.push_back({.Entity = quest,
                      .Status = IsDefined(status) ? status : QuestStatus::InProgress,
                      .CurrentAmount = std::max(save.CurrentAmount, 0),
                      .Rerolled = save.Rerolled,
                      .AdditionalTarget = save.AdditionalTarget});
  }
  return quests;
}

/// Within the levels that the experience table gives, as a level reached by playing is: the rules
/// add to it and count from it.
int LoadLevel(int level, const GameDataProvider& gameData) {
  const int levels = Count(gameData.Settings.PlayerSettings.PlayerLevelsSettings.LevelRanges);
  // With 30 levels in the table, 40 becomes 30 and 0 becomes 1. The inner `max` covers an empty
  // table: `std::clamp` needs its upper bound to be no less than the lower.
  return std::clamp(level, 1, std::max(levels, 1));
}

// The numbers are taken over as saved, with no clamping.
BattleRewardModel LoadReward(const BattleRewardSave& save) {
  return {.Multiplier = save.Multiplier,
          .Exp = save.Exp,
          .Soft = save.Soft,
          .Hard = save.Hard,
          .Cards = save.Cards};
}

// The initializer fills what can be read by itself. What is optional, may be dropped or depends on
// the cards is added below it.
PrivateOnlineContext LoadAccount(const PrivateOnlineContextSave& save, const SaveLoadParts& parts) {
  const GameDataProvider& gameData = parts.GameData;
  PrivateOnlineContext account{
      .TimeContext = {.SyncedServerTime = save.TimeContext.SyncedServerTime,
                      .TimeOfSync = save.TimeContext.TimeOfSync,
                      .InstallTime = save.TimeContext.InstallTime},
      .Wallet = LoadWallet(save.Wallet, gameData),
      .Towers = LoadCards(save.Towers, gameData),
      .CritPower = save.CritPower,
      .FreeBattlePassRewards = LoadSteps(save.FreeBattlePassRewards, gameData),
      .PremiumBattlePassRewards = LoadSteps(save.PremiumBattlePassRewards, gameData),
      .WinStreak = std::max(save.WinStreak, 0),
      .Wins = std::max(save.Wins, 0),
      .Losses = std::max(save.Losses, 0),
      .BattlesVsBots = std::max(save.BattlesVsBots, 0),
      .BattlesVsPlayers = std::max(save.BattlesVsPlayers, 0),
      .Quests = LoadQuests(save.Quests, gameData),
      .CompletedQuests = save.CompletedQuests,
      .IsQuestRerolled = save.IsQuestRerolled,
      .QuestsResetTime = save.QuestsResetTime,
      .CoopTicketsResetTime = save.CoopTicketsResetTime,
      .LastPaidCoopGameRoomName = save.LastPaidCoopGameRoomName,
      .Language = save.Language,
      .IsBurningModeActivated = save.IsBurningModeActivated,
      .GdprConsentReceived = save.GdprConsentReceived,
      .HasBattleTutorialBeenShown = save.IsTutorialWasShown,
      .HasMenuTutorialBeenShown = save.HasMenuTutorialBeenShown,
      .RateUsShowed = save.RateUsShowed};
  // The context itself may be absent from a save, in which case no loot is waiting to be shown.
  if (save.CallbackContext) {
    for (const LootSave& loot : Present(save.CallbackContext->ReceivedLoot)) {
      account.CallbackContext.ReceivedLoots.push_back(LoadLoot(loot, gameData));
    }
  }
  if (save.BattleLoot) account.BattleLoot = LoadLoot(*save.BattleLoot, gameData);
  LoadDecks(account, save);
  for (const ShopSectionSave& section : Present(save.MainShopSections)) {
    if (auto loaded = LoadSection(section, parts)) account.MainShopSections.push_back(*loaded);
  }
  // Runs on every load, after the wallet is complete. Once the balance has reached the switch's
  // sum, it adds nothing more.
  ApplyAdditionalHardMoney(account.Wallet, parts.Dev);
  return account;
}

}  // namespace

// An undefined animation becomes `None`, and negative amounts become 0. Loot whose lines are all
// dropped is still returned, with its id, experience and icon.
LootModel LoadLoot(const LootSave& save, const GameDataProvider& gameData) {
  LootModel loot{.LootId = save.LootId, .Exp = save.Exp, .IconAddress = save.IconAddress};
  const auto animation = static_cast<LootAnimationType>(save.LootAnimationType);
  loot.LootAnimationType = IsDefined(animation) ? animation : LootAnimationType::None;
  for (const ItemLootSave& line : Present(save.Items)) {
    if (const ItemEntity* item = Known(gameData.Items, line.Id, "loot item")) {
      loot.Items.push_back({.Item = item, .Amount = std::max(line.Amount, 0)});
    }
  }
  for (const TowerLootSave& line : Present(save.Towers)) {
    if (const TowerEntity* tower = Known(gameData.Towers, line.Id, "loot card")) {
      loot.Towers.push_back({.Tower = tower, .Amount = std::max(line.Amount, 0)});
    }
  }
  return loot;
}

GameContext LoadGameContext(const GameContextSave& save, const SaveLoadParts& parts) {
  const PublicOnlineContextSave& profile = save.Online.Public;
  const OfflineContextSave& device = save.Offline;
  // Profile numbers are clamped here: a win rate of 1.4 becomes 1, and negative experience becomes
  // 0.
  GameContext game{
      .Online = {.Public = {.PlayerGuid = parts.Dev.ResetPlayerGuid ? parts.NewPlayerGuid
                                                                    : profile.PlayerGuid,
                            .PlayerNickname = profile.Nickname,
                            .WinRate = std::clamp(profile.WinRate, 0.0f, 1.0f),
                            .Exp = std::max(profile.Exp, 0),
                            .MaxReachedExp = std::max(profile.MaxReachedExp, 0),
                            .Level = LoadLevel(profile.Level, parts.GameData)},
                 .Private = LoadAccount(save.Online.Private, parts)},
      .Offline = {.SettingsContext =
                      {.SoundSettings = {.IsSoundEnabled = device.SettingsContext.IsSoundEnabled,
                                         .IsMusicEnabled = device.SettingsContext.IsMusicEnabled},
                       .IsPersonalizeAdsEnabled = device.SettingsContext.IsPersonalizeAdsEnabled},
                  .IsBattleWithFriend = device.IsGameWithFriend,
                  .LimitedActions = device.LimitedActions}};
  // Set only when the save has one, because its presence alone means that a battle was left
  // unfinished.
  if (device.LeaveBattlePenalty) {
    game.Offline.LeaveBattlePenalty = LoadReward(*device.LeaveBattlePenalty);
  }
  return game;
}

}  // namespace quarn
