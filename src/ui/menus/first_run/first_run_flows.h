#pragma once

#include <memory>
#include <string>

#include "battle/state/open_menu_system.h"
#include "commands/road/invoke_command_system.h"
#include "core/localization/localization_manager.h"
#include "data/economy/wallet_provider.h"
#include "data/entities/global_settings.h"
#include "data/match/match_context.h"
#include "data/player/game_context.h"
#include "meta/analytics/analytics_log_system.h"
#include "meta/profile/nickname_validate_system.h"
#include "meta/profile/profile_commands.h"
#include "meta/tutorials/tutorial_framework.h"
#include "services/links/url_opener.h"
#include "ui/dialogs/popup_system.h"
#include "ui/text/price_string_service.h"

namespace quarn {

/// What the dialog flows of the menus stand on.
struct MenuFlowPorts {
  const GameContext& Game;
  const MatchContextProvider& Match;
  const GlobalSettingsEntity& Settings;
  const WalletProvider& Wallets;
  const OpenMenuSystem& Menus;
  const TutorialService& Tutorials;
  InvokeCommandSystem& Invoker;
  PopupSystem& Popups;
  const LocalizationManager& Texts;
};

/// One dialog of a flow at a time: a flow asks again only once its last dialog has gone, so a
/// return to the menu can't queue copies that nobody could close.
class FlowDialog {
 public:
  bool IsPending() const { return !_shown.expired(); }
  void Show(PopupSystem& popups, PopupConfigPtr config) {
    _shown = config;
    popups.Show(std::move(config), /*inStack=*/false);
  }

 private:
  std::weak_ptr<PopupConfig> _shown;  // the popup system holds it while it is up or waits
};

/// A one-button dialog of localized texts, for whatever needs no choice.
class CommonPopupSystem {
 public:
  CommonPopupSystem(PopupSystem& popups, const LocalizationManager& texts)
      : _popups(popups), _texts(texts) {}

  void ShowCommonPopup(std::string_view titleKey, std::string_view textKey,
                       std::string_view buttonTextKey, std::function<void()> action, bool inStack,
                       bool disableBackgroundClose);

 private:
  PopupSystem& _popups;
  const LocalizationManager& _texts;
};

/// Asks the player once for consent to the data-protection terms, when the menu first opens
/// after the battle tutorial. Accepting is the only way out.
class GdprConsentSystem : Pinned {
 public:
  GdprConsentSystem(const MenuFlowPorts& ports, IUrlOpener& urls) : _ports(ports), _urls(urls) {}
  void Start();

 private:
  void Show();

  MenuFlowPorts _ports;
  IUrlOpener& _urls;
  FlowDialog _dialog;
  Subscription _asking;
};

/// Has a new player choose a nickname, checked as it is typed, when the menu first opens after
/// the battle tutorial.
class ChangeNicknameSystem : Pinned {
 public:
  ChangeNicknameSystem(const MenuFlowPorts& ports, const NicknameValidateSystem& validate)
      : _ports(ports), _validate(validate) {}
  void Start();

  static constexpr std::string_view RedColor = "DD2D2D";
  static constexpr std::string_view DefaultColor = "525979";

 private:
  void Show();

  MenuFlowPorts _ports;
  const NicknameValidateSystem& _validate;
  FlowDialog _dialog;
  Subscription _asking;
};

/// Asks a player who has won a few battles to rate the game, at each opening of the main menu
/// until the player has answered.
class RateUsPopupSystem : Pinned {
 public:
  static constexpr int BadStarIndex = 3;
  static constexpr int ShowRateWinsCount = 3;

  RateUsPopupSystem(const MenuFlowPorts& ports, const RateUsSystem& rateUs,
                    AnalyticsLogSystem& analytics)
      : _ports(ports), _rateUs(rateUs), _analytics(analytics) {}
  void Start();
  void TryShow();

 private:
  void Ask(std::string_view questionKey, std::function<void()> yes, std::function<void()> no);

  MenuFlowPorts _ports;
  const RateUsSystem& _rateUs;
  AnalyticsLogSystem& _analytics;
  FlowDialog _dialog;
  Subscription _opened;
};

/// The paid reset of the battle statistics, and the buttons that offer it.
class ResetProgressSystem : Pinned {
 public:
  static constexpr const char* ButtonName = "resetProgress";

  ResetProgressSystem(const MenuFlowPorts& ports, const PriceStringService& prices)
      : _ports(ports), _prices(prices) {}

  void ShowResetProgressPopup();
  /// The reset's price as a label, and whether the player can pay it.
  std::pair<std::string, bool> PriceLabel() const;

 private:
  MenuFlowPorts _ports;
  const PriceStringService& _prices;
};

}  // namespace quarn
