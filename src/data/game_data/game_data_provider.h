#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/entities/bot_entity.h"
#include "data/entities/global_settings.h"
#include "data/entities/map_entity.h"
#include "data/game_data/repository.h"

namespace quarn {

/// The game's content, read once at start-up. It outlives every model that points into it.
struct GameDataProvider {
  Repository<TowerEntity> Towers;
  Repository<MapEntity> Maps;
  Repository<MobEntity> Mobs;
  Repository<ItemEntity> Items;
  Repository<LootEntity> Loots;
  Repository<BotEntity> Bots;
  Repository<WaveSegmentEntity> WaveSegments;  // read by no rule: battles use the settings' own
  Repository<QuestEntity> Quests;
  Repository<PurchaseEntity> Purchases;
  Repository<ShopSectionEntity> ShopSections;
  GlobalSettingsEntity Settings;

  std::vector<std::string> BotNicknames;
  std::u16string ChatAllowedSymbols;
  std::u16string ChatDeniedSymbols;
  std::vector<std::string> ChatDeniedWords;  // longest first
  std::u16string NickDeniedSymbols;

  // Each gives the first match in table order, or null.

  const MobEntity* GetMob(MobType type) const { return FindBy(Mobs, &MobEntity::Type, type); }

  const BotEntity* GetDefaultBot() const { return FindBy(Bots, &BotEntity::IsDefault, true); }

  const PurchaseEntity* GetByStoreProductId(std::string_view productId) const {
    return FindBy(Purchases, &PurchaseEntity::StoreProductId, productId);
  }

  const BattlePassRewardEntity* GetBattlePassReward(std::string_view id) const {
    return FindBy(Settings.BattlePassSettings.BattlePassRewards, &BattlePassRewardEntity::Id, id);
  }

  std::vector<const TowerEntity*> GetTowersByType(TowerType type) const {
    std::vector<const TowerEntity*> towers;
    for (const TowerEntity& tower : Towers) {
      if (tower.Type == type) towers.push_back(&tower);
    }
    return towers;
  }
};

}  // namespace quarn
