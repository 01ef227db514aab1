#pragma once

#include "app/client/battle_floor.h"
#include "core/util/version.h"
#include "meta/adverts/ad_system.h"
#include "meta/purchases/purchases.h"
#include "meta/remote_config/remote_config_load_system.h"
#include "meta/shop/main_shop.h"

namespace quarn {

/// The game around the battles.
struct MetaFloor {
  CoreFloor& Core;
  DataFloor& Data;
  CommandsFloor& Commands;
  NetFloor& Net;
  StateFloor& State;
  BattleFloor& Battle;

  // Shop, purchases and adverts. The remote configuration comes first: it is fetched as the game
  // starts, and nothing waits for it.
  FileRemoteConfig RemoteConfigFile{
      Core.Setup.Folders ? Core.Setup.Folders->Config / RemoteConfigFileName : ""};
  RemoteConfigLoadSystem RemoteConfig{RemoteConfigFile, Core.MainThread, AppVersion()};
  LocalStore Store{StoreProducts(Data.GameData.Purchases)};
  LocalAdService AdService;
  AdSystem Ads{{AdService, Core.MainThread, Data.Game.Offline.SettingsContext, State.Sound,
                Commands.Analytics, Core.Setup.Ads},
               Core.Tasks};
  MainShopSectionRpcSystem MainShop{Data.Settings.ShopSettings, Data.Account.MainShopSections,
                                    Data.Shop, Data.Time};
  ResetShopItemLootSystem ResetShopLoot{Data.GameData.ShopSections, Data.Shop};
  UpdateShopSystem ShopUpdates{Data.Settings.ShopSettings, Data.Account.MainShopSections, Data.Time,
                               Net.Invoker, Commands.Sync.Stream()};
  PurchaseInGameSystem Purchases{
      {Data.GameData, Data.Wallets, Data.Profile.PlayerGuid, Net.Invoker, Store, Ads}};
  ApplyPurchaseSystem StorePurchases{
      {Data.GameData, Net.Invoker, State.Saves, Core.MainThread, Store}, Core.Tasks};

  /// Fills the commands floor's provider with this floor's commands.
  void AddCommands();
};

}  // namespace quarn
