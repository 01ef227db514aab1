/*
 * Copies the live player into the plain records that are written as JSON, the reverse of the
 * loader. Pointers to entities become their ids, enums become numbers, and the lists of the live
 * state become lists that can also be null. Nothing is checked or corrected on this side; that is
 * left to loading. The whole state is gathered from one entry point, which hands the account to a
 * helper and changes nothing in the player.
 */
#include "data/saves/save_factory.h"

#include "core/util/enums.h"

namespace quarn {
namespace {

// A null entity gives a null id, so a line without an entity can still be written.
NullableString IdOf(const auto* entity) {
  return entity ? NullableString(entity->Id) : NullableString();
}

ItemSave CreateItemSave(std::string_view id, int amount) {
  return {.Id = std::string(id), .Amount = amount};
}

PriceSave CreatePriceSave(const PriceGroup& group) {
  PriceSave save{.PurchaseId = group.PurchaseId, .Type = ToNumber(group.Type)};
  // A null list and an empty one are both saved as null, so an empty price list comes back as null
  // after loading.
  if (group.Prices.IsNull() || group.Prices.empty()) return save;
  save.Prices.Emplace();
  for (const Price& price : group.Prices) {
    save.Prices.push_back(CreateItemSave(price.ItemId, price.Amount));
  }
  return save;
}

// The loot is stored in full, because the offers of a savable section are read back from the save
// and not rolled again.
ShopItemSave CreateShopItemSave(const ShopItemModel& item) {
  return {.Id = item.Id,
          .Loot = CreateLootSave(item.Loot),
          .Price = CreatePriceSave(item.PriceGroup),
          .AutoBuy = item.AutoBuy,
          .IsTargetTower = item.IsTargetTower,
          .MultiBuy = item.MultiBuy,
          .BuyAmount = item.BuyAmount,
          .ResetOnBuy = item.ResetLootOnBuy};
}

/// A section that isn't savable keeps only who it is and when it expires.
ShopSectionSave CreateShopSectionSave(const ShopSectionModel& section) {
  ShopSectionSave save{.Id = section.Id,
                       .ScheduleSectionId = section.ScheduleSectionId,
                       .ExpireTime = section.ExpireTime,
                       .Savable = section.Savable,
                       .HasExpireTime = section.HasExpireTime};
  // Leaves the addresses and the offers unset. The loader has the shop factory create them again
  // from the section's id.
  if (!section.Savable) return save;
  save.TitleAddress = section.TitleAddress;
  save.SectionAddress = section.SectionAddress;
  save.ItemAddress = section.ItemAddress;
  // Makes the list present before the loop, so a savable section without offers is written with an
  // empty list instead of null.
  save.ShopItems.Emplace();
  for (const ShopItemModel& item : section.ShopItems) {
    save.ShopItems.push_back(CreateShopItemSave(item));
  }
  return save;
}

// The status is stored as its number, from `Inactive` as 0 to `Done` as 3. Reordering the enum, or
// adding a value before its end, would change what existing saves mean.
QuestSave CreateQuestSave(const QuestModel& quest) {
  return {.QuestId = IdOf(quest.Entity),
          .CurrentAmount = quest.CurrentAmount,
          .Status = ToNumber(quest.Status),
          .Rerolled = quest.Rerolled,
          .AdditionalTarget = quest.AdditionalTarget};
}

BattleRewardSave CreateRewardSave(const BattleRewardModel& reward) {
  return {.Multiplier = reward.Multiplier,
          .Exp = reward.Exp,
          .Soft = reward.Soft,
          .Hard = reward.Hard,
          .Cards = reward.Cards};
}

// `Save` is named by the caller and `Model` is deduced. `createSave` may return the bare record
// where `Save` is an optional of it, as the push wraps it. The list is present even when there are
// no models, and keeps their order.
template <class Save, class Model>
SavedList<Save> SaveEach(const std::vector<Model>& models, auto createSave) {
  SavedList<Save> saves;
  saves.Emplace();
  for (const Model& model : models) saves.push_back(createSave(model));
  return saves;
}

// Each field set here needs its counterpart in the loader's `LoadAccount`; one that is added on
// this side alone is written but lost on the next start. Some names differ between the two, such
// as `IsTutorialWasShown` for `HasBattleTutorialBeenShown`.
PrivateOnlineContextSave CreatePrivateSave(const PrivateOnlineContext& account) {
  const TimeContext& time = account.TimeContext;
  PrivateOnlineContextSave save{
      .TimeContext = {.SyncedServerTime = time.SyncedServerTime,
                      .TimeOfSync = time.TimeOfSync,
                      .InstallTime = time.InstallTime},
      .TowerSets = SaveEach<std::optional<TowerBattleSetSave>>(
          account.TowerSets,
          [](const TowerBattleSet& deck) {
            // The index is written with the deck, but the loader numbers decks by their place in
            // the list, so that order has to be kept.
            TowerBattleSetSave deckSave{.Index = deck.Index};
            deckSave.Towers.Emplace();
            for (const TowerEntity* tower : deck.Towers) deckSave.Towers.push_back(IdOf(tower));
            return deckSave;
          }),
      .Towers = SaveEach<std::optional<TowerSave>>(
          account.Towers,
          [](const TowerModel& card) {
            return TowerSave{.Id = IdOf(card.Entity), .Level = card.Level, .Exp = card.Exp};
          }),
      .SelectedTowerSet = account.SelectedTowerSetIndex,
      .CritPower = account.CritPower,
      .FreeBattlePassRewards =
          SaveEach<NullableString>(account.FreeBattlePassRewards, IdOf<BattlePassRewardEntity>),
      .PremiumBattlePassRewards =
          SaveEach<NullableString>(account.PremiumBattlePassRewards, IdOf<BattlePassRewardEntity>),
      .CallbackContext =
          CallbackContextSave{.ReceivedLoot = SaveEach<std::optional<LootSave>>(
                                  account.CallbackContext.ReceivedLoots, CreateLootSave)},
      .MainShopSections =
          SaveEach<std::optional<ShopSectionSave>>(account.MainShopSections, CreateShopSectionSave),
      .WinStreak = account.WinStreak,
      .Wins = account.Wins,
      .Losses = account.Losses,
      .BattlesVsBots = account.BattlesVsBots,
      .BattlesVsPlayers = account.BattlesVsPlayers,
      .Quests = SaveEach<std::optional<QuestSave>>(account.Quests, CreateQuestSave),
      .QuestsResetTime = account.QuestsResetTime,
      .IsQuestRerolled = account.IsQuestRerolled,
      .CoopTicketsResetTime = account.CoopTicketsResetTime,
      .LastPaidCoopGameRoomName = account.LastPaidCoopGameRoomName,
      .Language = account.Language,
      .IsBurningModeActivated = account.IsBurningModeActivated,
      .GdprConsentReceived = account.GdprConsentReceived,
      .IsTutorialWasShown = account.HasBattleTutorialBeenShown,
      .HasMenuTutorialBeenShown = account.HasMenuTutorialBeenShown,
      .RateUsShowed = account.RateUsShowed,
      .CompletedQuests = account.CompletedQuests};
  // The wallet is a map, so it can't go through `SaveEach`, which takes a vector. It is flattened
  // here into one line for each entry.
  save.Wallet.Emplace();
  for (const auto& entry : account.Wallet) {
    // The entry's own item names it; the key is the same id.
    const ItemModel& item = entry.second;
    // Falls back to the key when the entry has no entity, so its amount is still saved under an
    // id.
    save.Wallet.push_back(
        CreateItemSave(item.Entity ? std::string_view(item.Entity->Id) : entry.first, item.Amount));
  }
  // Left unset when no loot is pending, and the loader then leaves it empty too.
  if (account.BattleLoot) save.BattleLoot = CreateLootSave(*account.BattleLoot);
  return save;
}

}  // namespace

// Serves shop offers, loot waiting to be shown and the loot of the last battle alike. Both lists
// are made present even when empty, and amounts are written as they are.
LootSave CreateLootSave(const LootModel& loot) {
  LootSave save{.LootId = loot.LootId,
                .Exp = loot.Exp,
                .IconAddress = loot.IconAddress,
                .LootAnimationType = ToNumber(loot.LootAnimationType)};
  save.Towers.Emplace();
  for (const TowerLootModel& line : loot.Towers) {
    save.Towers.push_back(TowerLootSave{.Id = IdOf(line.Tower), .Amount = line.Amount});
  }
  save.Items.Emplace();
  for (const ItemLootModel& line : loot.Items) {
    save.Items.push_back(ItemLootSave{.Id = IdOf(line.Item), .Amount = line.Amount});
  }
  return save;
}

// Returns a record with its own copies of the ids and numbers, so later changes to the player
// don't reach it.
GameContextSave CreateGameSave(const GameContext& game) {
  const PublicOnlineContext& profile = game.Online.Public;
  const OfflineContext& device = game.Offline;
  GameContextSave save{
      .Online = {.Public = {.PlayerGuid = profile.PlayerGuid,
                            .Exp = profile.Exp,
                            .Level = profile.Level,
                            .MaxReachedExp = profile.MaxReachedExp,
                            .WinRate = profile.WinRate,
                            .Nickname = profile.PlayerNickname},
                 .Private = CreatePrivateSave(game.Online.Private)},
      .Offline = {
          .SettingsContext = {.IsSoundEnabled = device.SettingsContext.SoundSettings.IsSoundEnabled,
                              .IsMusicEnabled = device.SettingsContext.SoundSettings.IsMusicEnabled,
                              .IsPersonalizeAdsEnabled =
                                  device.SettingsContext.IsPersonalizeAdsEnabled},
          .LimitedActions = device.LimitedActions,
          .IsGameWithFriend = device.IsBattleWithFriend}};
  // Written only while a penalty is stored, so a save made during a PvP battle carries it to the
  // next start.
  if (device.LeaveBattlePenalty) {
    save.Offline.LeaveBattlePenalty = CreateRewardSave(*device.LeaveBattlePenalty);
  }
  return save;
}

}  // namespace quarn
