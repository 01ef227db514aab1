#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "commands/road/command.h"
#include "commands/road/dispatch.h"
#include "commands/road/invoke_command_system.h"
#include "data/economy/shop.h"
#include "data/entities/global_settings.h"
#include "data/match/time_provider.h"

namespace quarn {

/// The first section that the schedule entry produced, or null.
ShopSectionModel* GetGeneratedSection(std::vector<ShopSectionModel>& sections,
                                      std::string_view scheduleSectionId);

/// Fills the main shop's sections from the schedule, one per entry.
class MainShopSectionRpcSystem {
 public:
  MainShopSectionRpcSystem(const ShopSettingsEntity& settings,
                           std::vector<ShopSectionModel>& sections, const ShopFactory& factory,
                           const ITimeProvider& time)
      : _settings(settings), _sections(sections), _factory(factory), _time(time) {}

  /// Adds a section for each entry that has none, and fills anew those that have expired. A section
  /// whose entry has left the schedule is left as it is.
  void RefreshSections() const;

  /// Fills the entry's section anew, expired or not.
  void ForceRefreshSection(std::string_view scheduleSectionId) const;

 private:
  const ShopSettingsEntity& _settings;
  std::vector<ShopSectionModel>& _sections;
  const ShopFactory& _factory;
  const ITimeProvider& _time;
};

/// Rolls an offer's loot anew after it has been bought.
class ResetShopItemLootSystem {
 public:
  ResetShopItemLootSystem(const Repository<ShopSectionEntity>& sections, const ShopFactory& factory)
      : _sections(sections), _factory(factory) {}

  /// From the last offer of that id in the sections table. An offer priced by its cards is priced
  /// anew with them.
  void ResetLoot(ShopItemModel& item) const;

 private:
  const Repository<ShopSectionEntity>& _sections;
  const ShopFactory& _factory;
};

/// Refreshes the main shop when its first section expires. A new player's shop is made at the first
/// step.
class UpdateShopSystem : Pinned {
 public:
  UpdateShopSystem(const ShopSettingsEntity& settings,
                   const std::vector<ShopSectionModel>& sections, const ITimeProvider& time,
                   InvokeCommandSystem& invoker, const SyncStream& syncs);

  /// Sets the clock by the sections the player starts with.
  void Start();
  void FixedUpdate();

  /// Server ms after which the shop is refreshed.
  std::int64_t NextRefreshTime() const { return _nextRefreshTime; }

 private:
  void ComputeNextRefreshTime();

  const ShopSettingsEntity& _settings;
  const std::vector<ShopSectionModel>& _sections;
  const ITimeProvider& _time;
  InvokeCommandSystem& _invoker;
  std::int64_t _nextRefreshTime = 0;  // until `Start`: the first step refreshes
  Subscription _syncs;
};

/// The commands of the main shop.
void AddShopCommands(RpcCommandProvider& commands, const MainShopSectionRpcSystem& shop,
                     std::vector<ShopSectionModel>& sections);

}  // namespace quarn
