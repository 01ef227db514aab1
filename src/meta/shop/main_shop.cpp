#include "meta/shop/main_shop.h"

#include <algorithm>

#include "commands/economy/shop_records.h"
#include "core/log/log.h"
#include "core/util/numbers.h"

namespace quarn {
namespace {

const ShopSectionScheduleEntity* FindEntry(const ShopSettingsEntity& settings,
                                           std::string_view id) {
  for (const ShopSectionScheduleEntity& entry : settings.MainSchedule) {
    if (entry.Id == id) return &entry;
  }
  return nullptr;
}

struct RefreshMainShopCommand {
  using Data = RefreshMainShopCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::MainShop;

  const MainShopSectionRpcSystem& Shop;

  void Execute(const Data&) const { Shop.RefreshSections(); }
};

/// Runs where the server does; this client only sends it.
struct ForceRefreshMainShopSectionCommand {
  using Data = ForceRefreshMainShopSectionCommandData;
  static constexpr auto Type = RpcCommandType::Thin;
  static constexpr auto Sync = SyncFlag::Wallet | SyncFlag::MainShop;

  const MainShopSectionRpcSystem& Shop;

  void Execute(const Data& data) const { Shop.ForceRefreshSection(data.SectionId); }
};

struct IncrementShopItemBuyCounterCommand {
  using Data = IncrementShopItemBuyCounterCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::Wallet | SyncFlag::MainShop;

  std::vector<ShopSectionModel>& Sections;

  // Every offer of that id counts, in every section.
  void Execute(const Data& data) const {
    for (ShopSectionModel& section : Sections) {
      for (ShopItemModel& item : section.ShopItems) {
        if (item.Id == data.ShopItemId) item.BuyAmount = SaturatingAdd(item.BuyAmount, 1);
      }
    }
  }
};

}  // namespace

ShopSectionModel* GetGeneratedSection(std::vector<ShopSectionModel>& sections,
                                      std::string_view scheduleSectionId) {
  for (ShopSectionModel& section : sections) {
    if (section.ScheduleSectionId == scheduleSectionId) return &section;
  }
  return nullptr;
}

void MainShopSectionRpcSystem::RefreshSections() const {
  const std::int64_t now = _time.GetTime();
  for (const ShopSectionScheduleEntity& entry : _settings.MainSchedule) {
    ShopSectionModel* section = GetGeneratedSection(_sections, entry.Id);
    if (!section) {
      _sections.push_back(_factory.Create(entry, now));
    } else if (section->ExpireTime < now) {
      _factory.Populate(*section, entry, now);
    }
  }
}

void MainShopSectionRpcSystem::ForceRefreshSection(std::string_view scheduleSectionId) const {
  ShopSectionModel* section = GetGeneratedSection(_sections, scheduleSectionId);
  const ShopSectionScheduleEntity* entry = FindEntry(_settings, scheduleSectionId);
  if (section && entry) _factory.Populate(*section, *entry, _time.GetTime());
}

void ResetShopItemLootSystem::ResetLoot(ShopItemModel& item) const {
  for (const ShopSectionEntity& section : _sections) {
    for (const ShopItemEntity& offer : section.ShopItems) {
      if (offer.Id != item.Id) continue;
      ShopItemModel fresh = _factory.Create(offer);
      item.Loot = std::move(fresh.Loot);
      item.PriceGroup = std::move(fresh.PriceGroup);
    }
  }
}

UpdateShopSystem::UpdateShopSystem(const ShopSettingsEntity& settings,
                                   const std::vector<ShopSectionModel>& sections,
                                   const ITimeProvider& time, InvokeCommandSystem& invoker,
                                   const SyncStream& syncs)
    : _settings(settings), _sections(sections), _time(time), _invoker(invoker) {
  _syncs = syncs.Subscribe([this](SyncFlag flag) {
    if (SharesBit(flag, SyncFlag::MainShop)) ComputeNextRefreshTime();
  });
}

void UpdateShopSystem::Start() {
  if (_sections.empty()) {
    // Made at the first step; the refresh a second later finds nothing left to make.
    _invoker.InvokeDelayed(RefreshMainShopCommandData{}, 1000);
    return;
  }
  // A returning player's sections wait for their time...
  ComputeNextRefreshTime();
  // ...but an entry that the schedule has gained since the last game has no section to wait for:
  // it is made at the first step, not hours later when one of the others expires.
  for (const ShopSectionScheduleEntity& entry : _settings.MainSchedule) {
    const bool isMade = std::ranges::any_of(_sections, [&](const ShopSectionModel& section) {
      return section.ScheduleSectionId == entry.Id;
    });
    if (!isMade) _nextRefreshTime = 0;
  }
}

void UpdateShopSystem::FixedUpdate() {
  // Repeats each step until a refresh has moved the time on, through its sync.
  if (_nextRefreshTime < _time.GetTime()) _invoker.Invoke(RefreshMainShopCommandData{});
}

// A section whose entry has left the schedule is never refreshed, so it can't be waited for.
void UpdateShopSystem::ComputeNextRefreshTime() {
  _nextRefreshTime = ShopSectionModel::Never;
  for (const ShopSectionModel& section : _sections) {
    if (!FindEntry(_settings, section.ScheduleSectionId)) continue;
    if (section.ExpireTime < _nextRefreshTime) _nextRefreshTime = section.ExpireTime + 1;
  }
  Log::Info("[Shop] Main shop will update in {}", (_nextRefreshTime - _time.GetTime()) / 1000);
}

void AddShopCommands(RpcCommandProvider& commands, const MainShopSectionRpcSystem& shop,
                     std::vector<ShopSectionModel>& sections) {
  commands.Add(RefreshMainShopCommand{shop});
  commands.Add(ForceRefreshMainShopSectionCommand{shop});
  commands.Add(IncrementShopItemBuyCounterCommand{sections});
}

}  // namespace quarn
