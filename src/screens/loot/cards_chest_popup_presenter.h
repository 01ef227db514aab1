#pragma once

#include <string_view>

#include "core/localization/localization_manager.h"
#include "data/economy/wallet_provider.h"
#include "data/game_data/game_data_provider.h"
#include "engine/assets/asset_loader.h"
#include "meta/purchases/purchases.h"
#include "screens/loot/cards_chest_popup.h"
#include "ui/dialogs/lazy_dialog.h"
#include "ui/dialogs/popup_system.h"
#include "ui/widgets/button_click_system.h"

namespace quarn {

/// Opens the watch chest's dialog with the runes the player holds, and buys the chosen number of
/// chests with them; what they give comes up in the received loot. Too few runes: a dialog in the
/// queue says where runes come from.
class CardsChestPopupPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Screens/loot/CardsChestDialog";

  struct Ports {
    AssetLoader& Assets;
    QQuickItem& DialogLayer;
    const GameDataProvider& GameData;
    const WalletProvider& Wallets;
    const Guid& PlayerId;
    PurchaseInGameSystem& Purchases;
    PopupSystem& Popups;
    const LocalizationManager& Texts;
    ButtonClickSystem& Clicks;
  };

  explicit CardsChestPopupPresenter(const Ports& ports) : _ports(ports) {}

  /// Keeps the dialog's place; it is made when first shown.
  void Start();
  void ShowCardsChestPopup();

  CardsChestPopup* View() { return _view.Get(); }

 private:
  void OnClicked();
  const Price& ChestPrice() const { return _ports.GameData.Settings.ShopSettings.CardsChestPrice; }

  Ports _ports;
  LazyDialog<CardsChestPopup> _view;
};

}  // namespace quarn
