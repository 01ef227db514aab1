#pragma once

#include <functional>
#include <string>

#include <QPointer>

#include "data/economy/wallet.h"
#include "data/entities/battle_settings.h"
#include "meta/purchases/purchases.h"
#include "meta/tutorials/menu_tutorial.h"
#include "meta/tutorials/tutorial_framework.h"
#include "ui/common/button_presenters.h"
#include "ui/menus/start_battle/create_room_popup.h"
#include "ui/menus/start_battle/matchmaking_dialog.h"
#include "ui/menus/start_battle/start_battle_buttons.h"
#include "ui/menus/start_battle/start_battle_popup_system.h"

namespace quarn {

/// The code of the fixed room that the connect-to-friend button joins.
inline constexpr std::string_view FixedFriendRoomCode = "123456";

/// What the start buttons do: in the menu tutorial a battle at once; otherwise the duel dialog,
/// or the co-op dialog when a ticket can be paid and the ticket offer when it can't.
class StartBattleButtonPresenter : Pinned {
 public:
  /// What the co-op start reads and buys.
  struct Coop {
    const WalletProvider& Wallets;
    const Guid& PlayerGuid;
    const CoopSettingsEntity& Settings;
    PurchaseInGameSystem& Purchases;
  };

  StartBattleButtonPresenter(const TutorialService& tutorials,
                             StartBattleTutorialSystem& tutorialBattles, Coop coop,
                             StartBattlePopupSystem& popups, const LocalizationManager& texts)
      : _tutorials(tutorials),
        _tutorialBattles(tutorialBattles),
        _coop(coop),
        _popups(popups),
        _texts(texts) {}

  /// Shows a shop item's loot with a title and a buy button that runs the action.
  using ShowOffer = std::function<void(const ShopItemEntity& item, const std::string& title,
                                       std::function<void()> buy)>;

  void OnClick(const StartBattleButton& button);
  /// Where the ticket offer is shown: the loot preview, which lies above this floor.
  void SetShowOffer(ShowOffer showOffer) { _showOffer = std::move(showOffer); }

 private:
  void OfferTickets();

  const TutorialService& _tutorials;
  StartBattleTutorialSystem& _tutorialBattles;
  Coop _coop;
  StartBattlePopupSystem& _popups;
  const LocalizationManager& _texts;
  ShowOffer _showOffer;
};

}  // namespace quarn
