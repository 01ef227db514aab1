#pragma once

#include <functional>
#include <vector>

#include <QPointer>

#include "commands/road/dispatch.h"
#include "commands/road/invoke_command_system.h"
#include "core/localization/localization_manager.h"
#include "data/economy/wallet_provider.h"
#include "meta/adverts/ad_system.h"
#include "screens/progress/progress_views.h"
#include "screens/shop/countdown.h"
#include "ui/dialogs/popup_system.h"
#include "ui/widgets/button_click_system.h"

namespace quarn {

/// The co-op tickets' panels: tickets against the most while there are some; else the time to
/// the refill and an offer of tickets for an advert.
class CoopTicketsPresenter : Pinned {
 public:
  static constexpr std::string_view CounterTemplate = "{}/{}";

  struct Ports {
    const CoopSettingsEntity& Settings;
    const PrivateOnlineContext& Account;
    const WalletProvider& Wallets;
    const Guid& PlayerGuid;
    const AdSystem& Ads;
    IRewardedAdverts& Adverts;
    InvokeCommandSystem& Invoker;
    PopupSystem& Popups;
    const LocalizationManager& Texts;
    CountdownPresenter& Countdowns;
    ButtonClickSystem& Clicks;
    const SyncStream& Syncs;
  };

  explicit CoopTicketsPresenter(const Ports& ports) : _ports(ports) {}

  void Start();
  /// Draws into `view` from now on, and wires its advert button.
  void Add(CoopTicketsView& view);
  void HandleSync();
  /// The advert's offer, with its reward and a button that starts the advert when one is ready.
  void OfferAdvert();
  /// Shows the offer in the loot preview instead: the reward, the button's text, whether the
  /// button shows (an advert is ready), and what it does.
  using ShowOffer =
      std::function<void(const LootEntity& loot, const std::string& title,
                         const std::string& buttonText, bool ready, std::function<void()> watch)>;
  void SetShowOffer(ShowOffer show) { _showOffer = std::move(show); }

 private:
  void Draw(CoopTicketsView& view) const;

  Ports _ports;
  ShowOffer _showOffer;
  std::vector<QPointer<CoopTicketsView>> _views;
  std::int64_t _drawnResetTime = -1;
  Subscription _syncs;
};

}  // namespace quarn
