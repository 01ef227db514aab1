#pragma once

#include "commands/economy/loot_rpc_system.h"
#include "commands/road/command.h"

namespace quarn {

/// Paying, and being given items.
void AddWalletCommands(RpcCommandProvider& commands, const Repository<ItemEntity>& items,
                       const WalletRpcSystem& wallet);

/// Receiving loot, and having seen it.
void AddLootCommands(RpcCommandProvider& commands, const Repository<LootEntity>& tables,
                     CallbackContext& received, const LootRpcSystem& loot);

/// Refuses an id that names no loot table.
Refusal RequireLootTable(const Repository<LootEntity>& tables, std::string_view lootId);

}  // namespace quarn
