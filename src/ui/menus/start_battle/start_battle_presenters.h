#pragma once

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
                             StartBattlePopupSystem& popups, PopupSystem& queue,
                             const LocalizationManager& texts)
      : _tutorials(tutorials),
        _tutorialBattles(tutorialBattles),
        _coop(coop),
        _popups(popups),
        _queue(queue),
        _texts(texts) {}

  void OnClick(const StartBattleButton& button);

 private:
  void OfferTickets();

  const TutorialService& _tutorials;
  StartBattleTutorialSystem& _tutorialBattles;
  Coop _coop;
  StartBattlePopupSystem& _popups;
  PopupSystem& _queue;
  const LocalizationManager& _texts;
};

}  // namespace quarn
