#pragma once

#include "data/economy/wallet_provider.h"
#include "data/towers/tower_cards.h"

// A quality's table in `ExpMap` is keyed by the levels that its cards can leave. A card's
// experience is the copies of it that the player has gathered.

namespace quarn {

bool IsMaxLevel(const TowerSettingsEntity& settings, const TowerModel& card);

/// `IntMax` at the top level, and at a level that the table lacks.
int GetExpForNextLevel(const TowerSettingsEntity& settings, const TowerModel& card);

/// `IntMax` at the top level; the table's largest value at a level that it lacks.
int GetExpForNextLevel(const TowerSettingsEntity& settings, const TowerEntity& tower, int level);

/// Whether the card has the copies for its next level, whatever the price.
bool IsLevelUpAvailable(const TowerSettingsEntity& settings, const TowerModel& card);

/// The experience that the card can still use on its way to the top.
int GetAvailableTotalExp(const TowerSettingsEntity& settings, const TowerModel& card);

/// The level as the player sees it: every quality starts at 1, and so does a card not yet owned.
int GetLevelWithoutMinOffset(const TowerSettingsEntity& settings, const TowerModel* card);
int GetLevelWithoutMinOffset(const TowerSettingsEntity& settings, const TowerEntity& tower,
                             int level);

/// Null, and logged, when the card's level has no price.
const PriceGroup* GetLevelUpPrice(const TowerSettingsEntity& settings, const TowerModel& card);

/// Whether the player has both the copies and the money. False for null.
bool CanLevelUp(const TowerSettingsEntity& settings, const WalletProvider& wallets,
                const Guid& playerId, const TowerModel* card);

}  // namespace quarn
