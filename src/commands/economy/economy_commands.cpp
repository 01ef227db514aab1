/*
 * Turns payment and loot records into calls on the wallet and loot systems. The commands hold
 * references and no state of their own; those with a `Validate` refuse what their `Execute`
 * couldn't handle or shouldn't do. The `Battle` ones are held to battle currency, while the `Fat`
 * ones reach the account.
 */
#include "commands/economy/economy_commands.h"

#include "commands/road/checks.h"

namespace quarn {
namespace {

struct PayCommand {
  using Data = PayCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::Wallet;

  const WalletRpcSystem& Wallet;

  // Only a missing price is refused. Whether the player can afford it is settled by `TryPay`,
  // which changes nothing if not.
  Refusal Validate(const Data& data) const {
    return Require({{!data.PriceGroup.IsNull(), "The payment has no price"}});
  }

  void Execute(const Data& data) const {
    Wallet.TryPay(CreatePrice(data.PriceGroup), data.PlayerId);
  }
};

struct GiveInGameItemCommand {
  using Data = GiveInGameItemCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::Wallet;

  const WalletRpcSystem& Wallet;

  void Execute(const Data& data) const { Wallet.Add(data.ItemId, data.Amount, data.PlayerId); }
};

/// A peer can send these, so they reach no account and take nothing away.
template <class Record>
struct GiveBattleItemCommand {
  using Data = Record;
  static constexpr auto Type = RpcCommandType::Battle;
  static constexpr auto Sync = SyncFlag::Wallet;

  const Repository<ItemEntity>& Items;
  const WalletRpcSystem& Wallet;

  // The item is tested for null before its flag is read, so an unknown id is refused here and
  // never reaches `Wallet.Add`, which would throw. A negative amount is refused because `Add`
  // would subtract it; 0 passes.
  Refusal Validate(const Data& data) const {
    const ItemEntity* item = Items.Get(data.ItemId);
    return Require({
        {item && item->IsBattleCurrency, "The item is no battle currency"},
        {data.Amount >= 0, "The amount is negative"},
    });
  }

  void Execute(const Data& data) const { Wallet.Add(data.ItemId, data.Amount, data.PlayerId); }
};

struct GiveLootCommand {
  using Data = GiveLootCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::Player | SyncFlag::Wallet | SyncFlag::TowerCollection;

  const Repository<LootEntity>& Tables;
  const LootRpcSystem& Loot;

  Refusal Validate(const Data& data) const { return RequireLootTable(Tables, data.LootId); }
  // Dereferences the table without a check, which holds only because `Validate` has refused ids
  // that name none.
  void Execute(const Data& data) const { Loot.Give(*Tables.Get(data.LootId)); }
};

struct TakeBattleLootCommand {
  using Data = TakeBattleLootCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::Player | SyncFlag::Wallet;

  const LootRpcSystem& Loot;

  // With no reward waiting this does nothing, so a repeated command gives nothing twice.
  void Execute(const Data&) const { Loot.TakeBattleLoot(); }
};

/// Saved, or the next start would show the same loot again.
struct ClearReceivedLootCommand {
  using Data = ClearReceivedLootCommandData;
  static constexpr auto Type = RpcCommandType::Fat;
  static constexpr auto Sync = SyncFlag::SaveOnly;

  CallbackContext& Received;

  // Empties the queue that `LootRpcSystem::Give` fills. Loot given in battle isn't in it.
  void Execute(const Data&) const { Received.ReceivedLoots.clear(); }
};

}  // namespace

void AddWalletCommands(RpcCommandProvider& commands, const Repository<ItemEntity>& items,
                       const WalletRpcSystem& wallet) {
  commands.Add(PayCommand{wallet});
  commands.Add(GiveInGameItemCommand{wallet});
  // One template serves both records, as each has `ItemId`, `Amount` and `PlayerId`. They stay
  // separate commands because each is added under its own record type; the tower's guid plays no
  // part in the booking.
  commands.Add(GiveBattleItemCommand<GiveBattleItemCommandData>{items, wallet});
  commands.Add(GiveBattleItemCommand<TowerGiveBattleItemCommandData>{items, wallet});
}

// The settings, queue and loot system are kept by reference and must outlive `commands`.
void AddLootCommands(RpcCommandProvider& commands, const Repository<LootEntity>& tables,
                     CallbackContext& received, const LootRpcSystem& loot) {
  commands.Add(GiveLootCommand{tables, loot});
  commands.Add(TakeBattleLootCommand{loot});
  commands.Add(ClearReceivedLootCommand{received});
}

// An empty result means the table exists; otherwise the result holds the reason for the refusal.
Refusal RequireLootTable(const Repository<LootEntity>& tables, std::string_view lootId) {
  if (tables.Get(lootId)) return std::nullopt;
  return fmt::format("Unable to load ILootEntity with id {}", lootId);
}

}  // namespace quarn
