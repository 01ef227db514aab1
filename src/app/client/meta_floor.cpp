#include "app/client/meta_floor.h"

namespace quarn {

void MetaFloor::AddCommands() {
  // Shop, purchases and adverts.
  AddShopCommands(Commands.Provider, MainShop, Data.Account.MainShopSections);
  AddPurchaseCommands(Commands.Provider, Data.GameData.Loots, Commands.Wallet, Data.Loot,
                      Commands.Loot);
}

}  // namespace quarn
