/*
 * Connects the chest dialog to the wallet, the shop settings and the purchase system. Start only
 * registers how the dialog is made; showing it fills in the cards held, and a tap on its buy
 * button closes it and tries the purchase.
 */
#include "screens/loot/cards_chest_popup_presenter.h"

#include "core/log/log.h"
#include "ui/dialogs/popup_factory.h"

namespace quarn {

void CardsChestPopupPresenter::Start() {
  _view.Reserve(_ports.DialogLayer, [this](QQuickItem& place) {
    auto* view = MakeDialog<CardsChestPopup>(_ports.Assets, Address, place);
    // Returned before the set-up below, which needs a dialog.
    if (!view) return view;
    view->SetCardsRequired(ChestPrice().Amount);
    if (ButtonView* buy = view->BuyButton()) _ports.Clicks.Set(*buy, [this] { OnClicked(); });
    return view;
  });
}

void CardsChestPopupPresenter::ShowCardsChestPopup() {
  CardsChestPopup* view = View();
  if (!view) return;
  // Set before showing, when the dialog checks its kept number against this amount.
  view->SetCardsAmount(_ports.Wallets.GetAmount(ChestPrice().ItemId, _ports.PlayerId));
  view->ShowPopup();
}

void CardsChestPopupPresenter::OnClicked() {
  // The dialog hides on the tap that buys, and a tap while it closes buys nothing.
  CardsChestPopup* view = _view.IfMade();
  if (!view || !view->IsOpen()) return;
  view->HidePopup(false);
  const std::string& lootId = _ports.GameData.Settings.ShopSettings.CardsChestLootId;
  const LootEntity* loot = _ports.GameData.Loots.Get(lootId);
  if (!loot) {
    Log::Error("[CardsChest] No loot table '{}'", lootId);
    return;
  }
  // The dialog may offer one chest that the player can't pay for, so Buy has the final word.
  // Success ends here; a refusal goes on to the explanation below.
  if (_ports.Purchases.Buy(*loot, ChestPrice(), view->ChestsAmount())) return;
  const LocalizationManager& texts = _ports.Texts;
  auto buttons = CreateButtonsLayer();
  buttons->Add(CreateButton(texts.Get("mainmenu.popup.buycards.ok"), PopupButtonType::Primary,
                            /*autoClose=*/true, /*isInteractable=*/true, nullptr));
  PopupConfigPtr info =
      CreatePopup(texts.Get("mainmenu.popup.buycards.title"), /*noCloseOnBackground=*/false);
  info->Add(CreateFramedTextLayer(texts.Get("mainmenu.popup.buycards.description")))
      .Add(std::move(buttons));
  _ports.Popups.Show(std::move(info), /*inStack=*/false);
}

}  // namespace quarn
