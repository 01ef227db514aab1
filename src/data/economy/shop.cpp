/*
 * Turns shop entities, whose loot is given as ranges, into models with the loot rolled and the
 * price settled. The overloads build on each other: a schedule creates its default section, a
 * section its offers in order, and an offer rolls its loot through `_loot`. Populate runs the same
 * chain on a section that already exists.
 */
#include "data/economy/shop.h"

namespace quarn {

ShopItemModel ShopFactory::Create(const ShopItemEntity& offer) const {
  ShopItemModel item{.Id = offer.Id,
                     .AutoBuy = offer.AutoBuy,
                     .MultiBuy = offer.MultiBuy,
                     .IsTargetTower = offer.IsTargetTower,
                     .Loot = _loot.Create(offer.Loot),
                     .PriceGroup = offer.PriceGroup,
                     .ResetLootOnBuy = offer.ResetLootOnBuy};
  // The price is worked out from the rolled loot, so this has to follow the roll above. Unless
  // both conditions hold, the offer's own price stands.
  if (offer.IsTargetTower && offer.PriceGroup.Type == PriceType::BaseTowerSoftPrice) {
    item.PriceGroup = CreateBaseSoftPrice(_towerSettings, item.Loot);
  }
  return item;
}

ShopSectionModel ShopFactory::Create(const ShopSectionEntity& section) const {
  ShopSectionModel model{.Id = section.Id,
                         .TitleAddress = section.TitleAddress,
                         .SectionAddress = section.SectionAddress,
                         .ItemAddress = section.ItemAddress,
                         .Savable = section.Savable};
  for (const ShopItemEntity& offer : section.ShopItems) model.ShopItems.push_back(Create(offer));
  return model;
}

ShopSectionModel ShopFactory::Create(const ShopSectionScheduleEntity& schedule,
                                     std::int64_t now) const {
  ShopSectionModel section = Create(schedule.DefaultSection);
  section.ScheduleSectionId = schedule.Id;
  section.HasExpireTime = schedule.ExpireSecondsOffset > 0;
  // The 64-bit factor keeps long offsets from overflowing int: 60 s adds 60000 ms, but 2147484 s
  // would already be too much.
  if (section.HasExpireTime)
    section.ExpireTime = now + std::int64_t{1000} * schedule.ExpireSecondsOffset;
  return section;
}

void ShopFactory::Populate(ShopSectionModel& section, const ShopSectionScheduleEntity& schedule,
                           std::int64_t now) const {
  ShopSectionModel fresh = Create(schedule, now);
  // Both values must be carried over before the assignment, which replaces everything else, so
  // each offer's `BuyAmount` is 0 again.
  fresh.ScheduleSectionId = section.ScheduleSectionId;
  fresh.Savable = section.Savable;
  section = std::move(fresh);
}

}  // namespace quarn
