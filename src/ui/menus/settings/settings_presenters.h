#pragma once

#include <functional>
#include <string_view>

#include <QPointer>

#include "battle/state/save_system.h"
#include "battle/state/sound_system.h"
#include "commands/road/dispatch.h"
#include "core/localization/localization_manager.h"
#include "data/player/game_context.h"
#include "engine/assets/asset_loader.h"
#include "meta/analytics/analytics_log_system.h"
#include "meta/limited_actions/limited_action_system.h"
#include "ui/dialogs/lazy_dialog.h"
#include "ui/dialogs/popup_system.h"
#include "ui/menus/settings/settings_popup.h"
#include "ui/widgets/button_click_system.h"

namespace quarn {

/// What the settings and our-games dialogs stand on.
struct SettingsPorts {
  OfflineContext& Offline;
  const PublicOnlineContext& Profile;
  SaveSystem& Saves;
  SoundSystem& Sound;
  PopupSystem& Popups;
  const LocalizationManager& Texts;
  LimitedActionSystem& LimitedActions;
  AnalyticsLogSystem& Analytics;
  ButtonClickSystem& Clicks;
  const SyncStream& Syncs;
};

/// Shows another game of ours, and from it the way to that game's store page.
class OurGamesPopupPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Ui/menus/settings/OurGamesDialog";
  // Lantern Fox has no store page yet: both lead to the game's own note that says so.
  static constexpr std::string_view LanternFoxAndroid = "brindlemoor:lanternfox";
  static constexpr std::string_view LanternFoxIos = "brindlemoor:lanternfox";

  OurGamesPopupPresenter(const SettingsPorts& ports, std::function<void(std::string_view)> openUrl)
      : _ports(ports), _openUrl(std::move(openUrl)) {}

  /// Keeps the dialog's place; it is made when first needed.
  void Start(AssetLoader& assets, QQuickItem& dialogLayer);
  /// Hides `lastPopup` (when there is one) and shows this dialog; closing it brings `lastPopup`
  /// back.
  void Show(QuarnPopupBase* lastPopup);

  /// The dialog, made now if it hasn't been.
  OurGamesPopup* View() { return _view.Get(); }

 private:
  void Confirm();

  const SettingsPorts& _ports;
  std::function<void(std::string_view)> _openUrl;
  LazyDialog<OurGamesPopup> _view;
  QPointer<QuarnPopupBase> _lastPopup;
};

/// Fills the settings dialog from the stored settings, stores every toggle of its switches, and
/// opens help and our games from it. Its language button is the language system's to wire.
class SettingsViewPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Ui/menus/settings/SettingsDialog";

  SettingsViewPresenter(const SettingsPorts& ports, OurGamesPopupPresenter& ourGames)
      : _ports(ports), _ourGames(ourGames) {}

  /// Keeps the dialog's place; it is made when first needed, and `onMade` then wires what others
  /// own on it.
  void Start(AssetLoader& assets, QQuickItem& dialogLayer,
             std::function<void(SettingsPopup&)> onMade = {});
  void ShowSettingsView();

  /// The dialog, made now if it hasn't been.
  SettingsPopup* View() { return _view.Get(); }

 private:
  void WriteNickname();
  void OnSoundChanged();
  void OnPersonalAdsChanged();
  void ShowHelp();
  void Wire(SettingsPopup& view);

  const SettingsPorts& _ports;
  OurGamesPopupPresenter& _ourGames;
  LazyDialog<SettingsPopup> _view;
  Subscription _syncs;
};

}  // namespace quarn
