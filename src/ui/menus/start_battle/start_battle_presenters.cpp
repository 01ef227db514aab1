#include "ui/menus/start_battle/start_battle_presenters.h"

#include "commands/economy/wallet_rpc_system.h"
#include "core/log/log.h"

namespace quarn {

void StartBattleButtonPresenter::OnClick(const StartBattleButton& button) {
  if (_tutorials.MenuTutorialMustShow()) {
    _tutorialBattles.StartBattle(button.BattleType());
    return;
  }
  switch (button.BattleType()) {
    case BattleType::ClassicCoop:
      if (CanPay(_coop.Wallets, _coop.PlayerGuid, _coop.Settings.GameCost, 1)) {
        _popups.ShowStartCoopPopup();
      } else {
        OfferTickets();
      }
      break;
    case BattleType::ClassicPvp:
      _popups.ShowStartPvpPopup();
      break;
    default:
      break;
  }
}

void StartBattleButtonPresenter::OfferTickets() {
  // The shop item that sells tickets, in the loot preview; buying pays its price when it can be
  // paid, and does nothing otherwise.
  if (!_showOffer) {
    Log::Error("No way to offer co-op tickets");
    return;
  }
  _showOffer(_coop.Settings.Purchase, _texts.Get("mainmenu.popup.coop_tickets.loot_preview"),
             [this] { _coop.Purchases.Buy(_coop.Settings.Purchase, 1); });
}

}  // namespace quarn
