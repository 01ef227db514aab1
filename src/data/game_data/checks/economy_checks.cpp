/*
 * Checks that loot, prices, purchases, shops and battle and co-op settings refer to records that
 * exist and hold amounts in range. CheckEconomy drives it, handing each record down together with
 * the Place that leads to it, so a fault deep inside an offer is reported with its full path.
 * CheckLoot and CheckPriceGroup stand outside the unnamed namespace because the checks of other
 * areas call them too. Nothing is returned or stored: a check comes back or throws, so later lines
 * may rely on earlier ones.
 */
#include "data/game_data/checks/checks.h"

namespace quarn {
namespace {

// Takes a card line or an item line, as both have these two members. MinAmount serves as the lower
// bound for MaxAmount: 3 and 3 pass, while 3 and 2 fail with "is 2, below 3".
void CheckAmounts(const auto& line, const Place& place) {
  place.RequireAtLeast(0, "MinAmount", line.MinAmount);
  place.RequireAtLeast(line.MinAmount, "MaxAmount", line.MaxAmount);
}

void CheckCardLine(const GameDataProvider& data, const TowerLootEntity& line, const Place& place) {
  CheckAmounts(line, place);
  place.Require(line.Probability >= 0 && line.Probability <= 1, "Probability", "isn't from 0 to 1");
  // A target line names one tower, so its qualities are left unchecked. The amounts and the
  // probability come before this return because they hold for both kinds of line.
  if (line.IsTarget) {
    place.RequireIn(data.Towers, "TowerId", line.TowerId);
    return;
  }
  // Any other line has to match at least one tower in the table by quality. An empty
  // AvailableQualities matches none and so fails.
  const bool anyFits = std::ranges::any_of(data.Towers, [&](const TowerEntity& tower) {
    return Contains(line.AvailableQualities, tower.Quality);
  });
  place.Require(anyFits, "AvailableQualities", "no tower is of these");
}

void CheckPrice(const GameDataProvider& data, const Price& price, const Place& place) {
  place.RequireIn(data.Items, "ItemId", price.ItemId);
  // Zero passes here; a price that must cost something needs its own check, as CardsChestPrice
  // has.
  place.RequireAtLeast(0, "Amount", price.Amount);
}

/// The settings repeat some items in full, and rules read either copy.
void CheckItemCopy(const GameDataProvider& data, const ItemEntity& item, const Place& place) {
  // RequireIn throws on an unknown id, so the comparison always has a table record to work with.
  if (place.RequireIn(data.Items, "Id", item.Id) != item) place.Fail("differs from it in Items");
}

void CheckOffer(const GameDataProvider& data, const ShopItemEntity& offer, const Place& place) {
  CheckLoot(data, offer.Loot, place["Loot"]);
  CheckPriceGroup(data, offer.PriceGroup, place["PriceGroup"]);
  // The price type depends on a target tower, so the two members are checked as a pair; an offer
  // with another price type passes with or without the flag.
  place.Require(offer.IsTargetTower || offer.PriceGroup.Type != PriceType::BaseTowerSoftPrice,
                "IsTargetTower", "without it, a BaseTowerSoftPrice offer is free");
}

void CheckSection(const GameDataProvider& data, const ShopSectionEntity& section,
                  const Place& place) {
  const Place offers = place["ShopItems"];
  // Ids are checked before the offers, so that a path built from an offer's id points to a single
  // offer.
  offers.RequireDistinctIds(section.ShopItems);
  for (const ShopItemEntity& offer : section.ShopItems) CheckOffer(data, offer, offers[offer.Id]);
}

void CheckShop(const GameDataProvider& data) {
  for (const ShopSectionEntity& section : data.ShopSections) {
    CheckSection(data, section, InFile("ShopSections")[section.Id]);
  }

  const ShopSettingsEntity& shop = data.Settings.ShopSettings;
  const Place place = InFile("Settings")["ShopSettings"];
  place.RequireIn(data.Loots, "CardsChestLootId", shop.CardsChestLootId);
  CheckPrice(data, shop.CardsChestPrice, place["CardsChestPrice"]);
  // Stricter than CheckPrice above, which lets an Amount of 0 through.
  place["CardsChestPrice"].RequireAtLeast(1, "Amount", shop.CardsChestPrice.Amount);

  place["MainSchedule"].RequireDistinctIds(shop.MainSchedule);
  for (const ShopSectionScheduleEntity& schedule : shop.MainSchedule) {
    // The schedule carries its section in full, so the offers inside it need the same check as
    // those in the table.
    const ShopSectionEntity& section = schedule.DefaultSection;
    const Place sectionPlace = place["MainSchedule"][schedule.Id]["DefaultSection"];
    CheckSection(data, section, sectionPlace);
    // A save holds only the id of such a section, and finds the rest in the table.
    if (!section.Savable) sectionPlace.RequireIn(data.ShopSections, "Id", section.Id);
  }
}

void CheckPurchase(const GameDataProvider& data, const PurchaseEntity& purchase) {
  const Place place = InFile("Purchases")[purchase.Id];
  place.Require(purchase.Type != PurchaseType::None, "Type", "missing");
  // Only a consumable must have a store id and a reward. Other types may leave both out, but a
  // reward that is present is still checked below.
  if (purchase.Type == PurchaseType::Consumable) {
    place.RequireAny("StoreProductId", purchase.StoreProductId);
    place.Require(purchase.Reward.has_value(), "Reward", "missing");
  }
  if (purchase.Reward) CheckLoot(data, *purchase.Reward, place["Reward"]);
}

void CheckBattleEconomy(const GameDataProvider& data) {
  const BattleSettingsEntity& battle = data.Settings.BattleSettings;
  const Place place = InFile("Settings")["BattleSettings"];
  CheckItemCopy(data, battle.BaseBattleCurrency, place["BaseBattleCurrency"]);
  // Looked up by the id that CheckItemCopy has just confirmed to be in Items.
  place.Require(battle.Wallet.contains(battle.BaseBattleCurrency.Id), "Wallet",
                "lacks the BaseBattleCurrency");
  for (const auto& [id, amount] : battle.Wallet) {
    // The argument is evaluated first, so an unknown id fails as "names nothing" before its
    // currency flag is read.
    place["Wallet"].Require(place.RequireIn(data.Items, "Wallet", id).IsBattleCurrency, id,
                            "is no battle currency");
  }

  const BattleRewardsSettingsEntity& rewards = battle.BattleRewardsSettingsEntity;
  const Place rewardsPlace = place["BattleRewardsSettingsEntity"];
  CheckItemCopy(data, rewards.ItemSoft, rewardsPlace["ItemSoft"]);
  CheckItemCopy(data, rewards.ItemHard, rewardsPlace["ItemHard"]);
  CheckItemCopy(data, rewards.ItemCard, rewardsPlace["ItemCard"]);
  // Offsets may be 0 but not negative.
  rewardsPlace.RequireAtLeast(0, "RandomWinExperienceOffset", rewards.RandomWinExperienceOffset);
  rewardsPlace.RequireAtLeast(0, "RandomWinSoftOffset", rewards.RandomWinSoftOffset);
}

void CheckCoopTickets(const GameDataProvider& data) {
  const CoopSettingsEntity& coop = data.Settings.CoopSettings;
  const Place place = InFile("Settings")["CoopSettings"];
  place.RequireIn(data.Items, "CoopCurrencyId", coop.CoopCurrencyId);
  CheckOffer(data, coop.Purchase, place["Purchase"]);
  CheckLoot(data, coop.AdsLoot, place["AdsLoot"]);
  CheckPriceGroup(data, coop.GameCost, place["GameCost"]);
}

}  // namespace

void CheckLoot(const GameDataProvider& data, const LootEntity& loot, const Place& place) {
  for (int i = 0; i < Count(loot.Towers); ++i) {
    CheckCardLine(data, loot.Towers[i], place["Towers"][i]);
  }
  for (int i = 0; i < Count(loot.Items); ++i) {
    const Place line = place["Items"][i];
    line.RequireIn(data.Items, "ItemId", loot.Items[i].ItemId);
    CheckAmounts(loot.Items[i], line);
  }
}

void CheckPriceGroup(const GameDataProvider& data, const PriceGroup& group, const Place& place) {
  // An in-app purchase has to name a record in Purchases. For other types the id may be left
  // blank, but one that is filled in must still be found.
  if (group.Type == PriceType::InAppPurchase || !group.PurchaseId.empty()) {
    place.RequireIn(data.Purchases, "PurchaseId", group.PurchaseId);
  }
  // A group without prices passes, whatever its type.
  for (int i = 0; i < Count(group.Prices); ++i) {
    CheckPrice(data, group.Prices[i], place["Prices"][i]);
  }
}

void CheckEconomy(const GameDataProvider& data) {
  // These two ids come from constants in the code rather than from a record, so no other lookup
  // here would notice that they are missing.
  for (const std::string_view id : {SoftMoneyId, HardMoneyId}) {
    InFile("Items").Require(data.Items.Get(id), id, "missing");
  }
  for (const LootEntity& loot : data.Loots) CheckLoot(data, loot, InFile("Loots")[loot.Id]);
  for (const PurchaseEntity& purchase : data.Purchases) CheckPurchase(data, purchase);
  CheckShop(data);
  CheckBattleEconomy(data);
  CheckCoopTickets(data);
}

}  // namespace quarn
