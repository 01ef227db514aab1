/*
 * Sends loot requests as commands, plays a sound when certain commands complete, and asks for
 * waiting battle loot when the game state becomes ConnectedToMaster.
 */
#include "meta/loot/loot_system.h"

#include "commands/economy/shop_records.h"
#include "commands/economy/wallet_records.h"
#include "core/constants/sound_map.h"

namespace quarn {

void LootSystem::GiveLoot(std::string lootId) {
  _invoker.Invoke(GiveLootCommandData{.LootId = std::move(lootId)});
}

void LootSystem::GiveBattleLoot() {
  _invoker.Invoke(TakeBattleLootCommandData{});
}

void LootSystem::HandleRpcCommandCompleted(const RpcCommandData& record) {
  if (record.Is<GiveLootCommandData>()) {
    _sound.Play(SoundMap::GiveLoot);
  } else if (record.Is<PurchaseLootboxCommandData>()) {
    _sound.Play(SoundMap::LootboxPurchased);
  }
}

void BattleLootSystem::Start() {
  // The callback captures this object, so the subscription is held in a member of it.
  _states = _gameState.Subscribe([this](GameState state) {
    if (state == GameState::ConnectedToMaster && _account.BattleLoot) _loot.GiveBattleLoot();
  });
}

}  // namespace quarn
