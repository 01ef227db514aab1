#pragma once

#include "battle/state/local_context.h"
#include "commands/road/invoke_command_system.h"
#include "data/economy/wallet_provider.h"
#include "data/player/game_context.h"
#include "meta/analytics/menu_analytics_system.h"

namespace quarn {

/// The card picked in the deck editor, or null when the pick is dropped. It replays nothing.
using DeckSelectedTowerStream = StreamBase<const TowerEntity*>;

/// The deck editor: a card is picked, then put into a slot of the selected deck.
class SelectDeckTowerSystem {
 public:
  SelectDeckTowerSystem(LocalContext& local, InvokeCommandSystem& invoker,
                        MainMenuAnalyticsSystem& analytics)
      : _local(local), _invoker(invoker), _analytics(analytics) {}

  const DeckSelectedTowerStream& Stream() const { return _stream; }

  void SelectToCache(const TowerEntity& tower);

  /// Nothing, and the pick kept, for a slot outside the deck or when nothing is picked. The
  /// player's first change of a slot is told to analytics, once per save.
  void SetToCurrentTowerSet(int position);

  /// For developers: the one tower in every slot of the selected deck.
  void SetDebugForcedTower(std::string_view towerId);

  void Reset();

 private:
  void Pick(const TowerEntity* tower);

  LocalContext& _local;
  InvokeCommandSystem& _invoker;
  MainMenuAnalyticsSystem& _analytics;
  DeckSelectedTowerStream _stream;
};

/// The deck tabs.
struct SelectTowerSetSystem {
  const PrivateOnlineContext& Account;
  InvokeCommandSystem& Invoker;

  /// Nothing for an index that no deck has.
  void Select(int index) const;
};

/// The upgrade button of a card.
struct UpgradeTowerSystem {
  const TowerSettingsEntity& Settings;
  const PrivateOnlineContext& Account;
  const WalletProvider& Wallets;
  const Guid& PlayerId;
  InvokeCommandSystem& Invoker;

  /// Nothing unless the card is owned, earned its next level, and the player can pay for it.
  void Upgrade(std::string_view towerId) const;
};

}  // namespace quarn
