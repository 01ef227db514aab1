/*
 * Keeps the burning-mode button in step with the match and the account, and builds the popup that
 * offers the mode. A click only passes the request to the burning-mode system; the view changes at
 * the next draw, which a player sync or a new HUD item brings.
 */
#include "battle_view/hud/burning_mode_presenters.h"

#include "battle_view/hud/hud_views.h"
#include "ui/dialogs/popup_factory.h"

namespace quarn {

void BurningModePresenter::Start(const StreamBase<SyncFlag>& syncs) {
  _syncs = syncs.Subscribe([this](SyncFlag flag) {
    if (SharesBit(flag, SyncFlag::Player)) Draw();
  });
  // Newly made views have neither a click handler nor a state yet, so both are set here without
  // waiting for a sync.
  _made = _hud.Made.Subscribe([this](QQuickItem*) {
    Wire();
    Draw();
  });
}

void BurningModePresenter::Wire() {
  _hud.ForEach<BurningModeView>([&](BurningModeView& view) {
    if (auto* button = qobject_cast<ButtonView*>(FindItem(view, BurningModeView::ActivateButton)))
      _clicks.Set(*button, [this] { _burning.ReceiveBurningMode(); });
  });
}

void BurningModePresenter::Draw() {
  // A new player's first battle teaches the board alone; an advert's offer has no place there.
  const bool offered = _match.GetContext().BattleType != BattleType::Tutorial;
  _hud.ForEach<BurningModeView>([&](BurningModeView& view) {
    view.SetOffered(offered);
    view.SetBurningModeActive(_account.IsBurningModeActivated);
  });
}

void BurningModePopupPresenter::ShowPopup(std::function<void()> onAccept) {
  PopupConfigPtr popup = CreatePopup(_texts.Get("burning.title"), /*noCloseOnBackground=*/false);
  auto buttons = CreateButtonsLayer();
  // The callback goes to this button alone, so closing the popup by its background doesn't accept
  // the offer.
  buttons->Add(CreateAutoCloseButton(_texts.Get("burning.accept"), PopupButtonType::Primary,
                                     std::move(onAccept)));
  popup->Add(CreateTextLayer(_texts.Get("burning.description"))).Add(buttons);
  _popups.Show(popup, /*inStack=*/true);
}

}  // namespace quarn
