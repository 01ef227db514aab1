#include "ui/menus/start_battle/start_battle_presenters.h"

#include "commands/economy/wallet_rpc_system.h"
#include "ui/dialogs/popup_factory.h"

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
  // The offer of the shop item that sells tickets; buying pays its price when it can be paid, and
  // does nothing otherwise.
  auto buttons = CreateButtonsLayer();
  buttons->Add(CreateAutoCloseButton(_texts.Get("window.button.buy"), PopupButtonType::Positive,
                                     [this] { _coop.Purchases.Buy(_coop.Settings.Purchase, 1); }));
  PopupConfigPtr offer = CreatePopup(_texts.Get("mainmenu.popup.coop_tickets.loot_preview"), false);
  offer->Add(CreateTextLayer(_texts.Get("window.coop_tickets.offer"))).Add(std::move(buttons));
  _queue.Show(offer, true);
}

}  // namespace quarn
