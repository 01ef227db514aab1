/*
 * Keeps the added ticket panels showing either a counter or a countdown with an advert button,
 * drawn from the wallet and the account's refill time. Start follows the syncs, while Add draws a
 * new panel at once, so it needn't wait for one. A tap on the advert button runs OfferAdvert,
 * which uses the callback given to SetShowOffer if there is one and a popup otherwise; both end in
 * the same loot command.
 */
#include "screens/progress/coop_tickets_presenter.h"

#include <fmt/format.h>

#include "commands/economy/wallet_records.h"
#include "screens/shop/shop_dialog.h"
#include "ui/text/amount_strings.h"

namespace quarn {

void CoopTicketsPresenter::Start() {
  _syncs = _ports.Syncs.Subscribe([this](SyncFlag flag) {
    // The refill time is set by a command of no sync after a Wallet sync: the panel also follows
    // it, so that a countdown shows whenever a refill is pending.
    if (SharesBit(flag, SyncFlag::Wallet) || _ports.Account.CoopTicketsResetTime != _drawnResetTime)
      HandleSync();
  });
}

void CoopTicketsPresenter::Add(CoopTicketsView& view) {
  _views.emplace_back(&view);
  if (CountdownView* timer = view.Timer()) _ports.Countdowns.Register(*timer);
  if (ButtonView* ads = view.AdsButton()) _ports.Clicks.Set(*ads, [this] { OfferAdvert(); });
  Draw(view);
}

void CoopTicketsPresenter::HandleSync() {
  // Remembered before drawing, so that a later sync without the Wallet bit redraws only if the
  // refill time has moved again.
  _drawnResetTime = _ports.Account.CoopTicketsResetTime;
  for (std::size_t i = 0; i < _views.size(); ++i)
    if (_views[i]) Draw(*_views[i]);
}

void CoopTicketsPresenter::Draw(CoopTicketsView& view) const {
  const int tickets =
      _ports.Wallets.GetAmount(_ports.Settings.CoopCurrencyId, _ports.PlayerGuid, false);
  // With 3 tickets of at most 5 the panel reads "3/5"; at 0 it falls through to the countdown and
  // the advert.
  if (tickets != 0) {
    view.SetCounter(fmt::format(CounterTemplate, tickets, _ports.Settings.CoopTicketsMaxCount));
    return;
  }
  // SetTimer hides the counter but leaves the advert's flag alone, so the advert is shown by its
  // own call.
  view.ShowAdsContainer();
  view.SetTimer(_ports.Account.CoopTicketsResetTime);
}

void CoopTicketsPresenter::OfferAdvert() {
  const LootEntity& loot = _ports.Settings.AdsLoot;
  if (_showOffer) {
    _showOffer(loot, _ports.Texts.Get("coop.ticket.ads.title"), _ports.Texts.Get("ads.button.text"),
               _ports.Ads.IsLoaded().Value(), [this, id = loot.Id] {
                 // The loot's id is captured by value, as this runs after OfferAdvert has
                 // returned.
                 _ports.Adverts.Show("CoopTickets", [this, id] {
                   _ports.Invoker.Invoke(GiveLootCommandData{.LootId = id});
                 });
               });
    return;
  }
  std::string body;
  for (const ItemLootEntity& item : loot.Items)
    body +=
        AmountText(item.MinAmount, item.MaxAmount) + " " + _ports.Texts.Get(item.ItemId + ".name");
  PopupConfigPtr popup = CreatePopup(_ports.Texts.Get("coop.ticket.ads.title"), false);
  popup->Add(CreateTextLayer(body));
  auto buttons = CreateButtonsLayer();
  buttons->Add(
      CreateAutoCloseButton(_ports.Texts.Get("common.cancel"), PopupButtonType::Secondary, {}));
  // No advert ready: the offer can only be closed.
  if (_ports.Ads.IsLoaded().Value())
    buttons->Add(CreateAutoCloseButton(_ports.Texts.Get("ads.button.text"),
                                       PopupButtonType::Primary, [this, id = loot.Id] {
                                         _ports.Adverts.Show("CoopTickets", [this, id] {
                                           _ports.Invoker.Invoke(GiveLootCommandData{.LootId = id});
                                         });
                                       }));
  popup->Add(std::move(buttons));
  _ports.Popups.Show(std::move(popup), /*inStack=*/false);
}

}  // namespace quarn
