#pragma once

#include "commands/cards/exp_tower_rpc_system.h"
#include "commands/economy/wallet_rpc_system.h"
#include "commands/road/command.h"
#include "data/game_data/game_data_provider.h"

namespace quarn {

/// What the deck commands read and change.
struct DeckRules {
  const GameDataProvider& GameData;
  PrivateOnlineContext& Account;
  const WalletProvider& Wallets;
  const WalletRpcSystem& Wallet;
  const ExpTowerRpcSystem& Cards;
};

/// Choosing a deck, putting a card into a slot of it, and levelling a card up.
void AddDeckCommands(RpcCommandProvider& commands, const DeckRules& rules);

}  // namespace quarn
