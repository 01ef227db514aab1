/*
 * Builds the state of a player who has no save: the wallet first, then the developer's hard-money
 * top-up, then the cards and the decks made from them. The loader shares two of these steps: it
 * takes the initial towers when no saved card survives, and applies the same top-up after reading
 * a wallet. Cards point at entities in the game data, which must therefore outlive the player.
 */
#include "data/player/new_player.h"

namespace quarn {
namespace {

Wallet CreateInitialWallet(const GameDataProvider& gameData) {
  Wallet wallet;
  for (const auto& [id, item] :
       CreateWallet(gameData.Items, gameData.Settings.StartGameSettings.InitialItems)) {
    if (!item.Entity->IsBattleCurrency) wallet[id] = item;
  }
  return wallet;
}

void DealCards(PrivateOnlineContext& account, const GameDataProvider& gameData, bool openAll) {
  std::vector<TowerModel> initial = GetInitialTowers(gameData);
  if (openAll) {
    for (const TowerEntity& tower : gameData.Towers) {
      account.Towers.push_back(CreateTowerCard(gameData.Settings.TowerSettings, tower));
    }
  } else {
    account.Towers = initial;
  }
  SortCards(account.Towers);

  // With all towers open, the decks are still made from the starting cards, not from the whole
  // collection.
  for (int index = 0; index < DeckCount; ++index) {
    account.TowerSets.push_back(CreateTowerSet(index, openAll ? initial : account.Towers));
  }
}

}  // namespace

std::vector<TowerModel> GetInitialTowers(const GameDataProvider& gameData) {
  std::vector<TowerModel> cards;
  for (const std::string& id : gameData.Settings.StartGameSettings.InitialTowersDeck) {
    if (const TowerEntity* tower = gameData.Towers.Get(id)) {
      cards.push_back(CreateTowerCard(gameData.Settings.TowerSettings, *tower));
    }
  }
  return cards;
}

GameContext CreateNewPlayer(const GameDataProvider& gameData, const DevSettings& dev,
                            const Guid& playerGuid, std::int64_t installTime) {
  GameContext game;
  game.Online.Public.PlayerGuid = playerGuid;

  PrivateOnlineContext& account = game.Online.Private;
  account.TimeContext.InstallTime = installTime;
  account.CritPower = gameData.Settings.TowerSettings.BaseCritPower;
  account.Wallet = CreateInitialWallet(gameData);
  ApplyAdditionalHardMoney(account.Wallet, dev);
  DealCards(account, gameData, dev.OpenAllTowers);
  return game;
}

// Adds the full sum when the wallet holds less than it: with the switch at 500, 100 becomes 600,
// and the next call leaves 600 alone. A wallet with no hard-money entry is left as it is.
void ApplyAdditionalHardMoney(Wallet& wallet, const DevSettings& dev) {
  ItemModel* hard = Find(wallet, HardMoneyId);
  if (hard && hard->Amount < dev.AdditionalHardMoney) {
    hard->Amount = SaturatingAdd(hard->Amount, dev.AdditionalHardMoney);
  }
}

}  // namespace quarn
