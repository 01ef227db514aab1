#pragma once

#include "app/client/client.h"
#include "engine/assets/asset_loader.h"
#include "engine/window/game_window.h"
#include "ui/debug/developer_helpers.h"
#include "ui/menus/first_run/first_run_flows.h"
#include "ui/menus/first_run/reset_progress_button.h"
#include "ui/menus/language/language_system.h"
#include "ui/menus/main_menu/main_menu_presenter.h"
#include "ui/menus/splash/splash_menu_system.h"
#include "ui/menus/splash/splash_presenter.h"
#include "ui/menus/start_battle/connection_error_popup.h"
#include "ui/wallet/coin_sources.h"
#include "ui/wallet/flying_icons.h"
#include "ui/wallet/header_presenters.h"
#include "ui/widgets/button_click_system.h"

namespace quarn {

/// The menus over one client: the splash and the flow out of it, the main menu with its tabs, the
/// player's header with its flying money, and the flows that open on them.
struct MenuPresenters : Pinned {
  static constexpr std::string_view FlyingIconsLayerAddress =
      "Brindlemoor/Ui/wallet/FlyingIconsLayer";

  MenuPresenters(Client& game, GameWindow& window, AssetLoader& assets, ButtonClickSystem& clicks,
                 LocalizationManager& texts, PopupSystem& popups, const PriceStringService& prices);

  /// Before the client starts: the screens hear the splash open.
  void Start();

  SplashMenuSystem SplashFlow;
  SplashPresenter Splash;
  MainMenuPresenter MainMenu;
  CoinSourceService CoinSources;
  QQuickItem& FlyingLayer;
  FlyingIconsPresenter FlyingIcons;
  PlayerHeaderPresenter Header;
  LocalizationPresenter Localization;
  ChangeLanguageSystem Language;
  // The dialogs of the menus, in the order they ask when the menu opens.
  NicknameValidateSystem Nicknames;
  MenuFlowPorts FlowPorts;
  CommonPopupSystem CommonPopups;
  ConnectionErrorPopupSystem ConnectionErrors;
  GdprConsentSystem Consent;
  ChangeNicknameSystem Nickname;
  RateUsPopupSystem RateUs;
  ResetProgressSystem ResetProgress;
  ResetProgressButtonPresenter ResetButtons;  // the settings dialog's
  // Only with the developers' switch
  DeveloperHelpersPresenter DevHelpers;
  ScreenshotHelper Screenshots;

 private:
  static QQuickItem& MakeLayer(AssetLoader& assets, GameWindow& window);

  Client& _game;
};

}  // namespace quarn
