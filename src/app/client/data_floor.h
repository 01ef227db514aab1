/*
 * Gives the client its static game data, the player's saved state and the match, wallet and time
 * sources built over them. The player is loaded or created while the floor is being constructed,
 * and the sources below then refer to parts of that player.
 */
#pragma once

#include "app/client/core_floor.h"
#include "data/economy/shop.h"
#include "data/economy/wallet_provider.h"
#include "data/game_data/map_repository.h"
#include "data/match/match_context.h"
#include "data/player/new_player.h"
#include "data/saves/load_game_context.h"

namespace quarn {

struct DataFloor {
  CoreFloor& Core;

  const GameDataProvider& GameData = Core.Setup.GameData;
  const GlobalSettingsEntity& Settings = GameData.Settings;
  // Uses the second Guid of the source, after the one that seeded `Core.Random` and before the
  // player's. With a fixed seed, another draw above this line would change the maps' seed and the
  // Guids that follow.
  MapRepository Maps{GameData.Maps, Core.NewSeed()};
  LootFactory Loot{GameData, Core.Random};
  ShopFactory Shop{Settings.TowerSettings, Loot};

  /// The saved player, or a new one. Either way one Guid is drawn, so that the rest follow alike.
  GameContext Game = Core.Setup.SavedGame
                         ? LoadGameContext(*Core.Setup.SavedGame,
                                           {GameData, Shop, Core.Setup.Dev, Core.Guids.New()})
                         : CreateNewPlayer(GameData, Core.Setup.Dev, Core.Guids.New(),
                                           Core.Setup.Clock.UtcNowMs());
  // These refer into `Game` itself, so they must stay below it.
  PublicOnlineContext& Profile = Game.Online.Public;
  PrivateOnlineContext& Account = Game.Online.Private;

  MatchContextProvider Match{Profile.PlayerGuid};
  WalletProvider Wallets{GameData.Items, Account.Wallet, Match};
  TimeProvider ServerTime{Core.Setup.Clock, Account.TimeContext};
  const ITimeProvider& Time = Core.Setup.Time ? *Core.Setup.Time : ServerTime;
};

}  // namespace quarn
