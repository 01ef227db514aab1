#include "ui/menus/settings/settings_presenters.h"

#include "core/constants/analytics_event_constants.h"
#include "core/log/log.h"
#include "ui/dialogs/popup_factory.h"

namespace quarn {
namespace {

using namespace AnalyticsEventConstants;

void LogOncePerInstall(const SettingsPorts& ports, std::string_view action,
                       std::string_view event) {
  ports.LimitedActions.InvokeSingle(action, [&ports, event] {
    ports.Analytics.LogEvent(event, AnalyticsType::None, AnalyticsType::None);
  });
}

}  // namespace

void SettingsViewPresenter::Start(AssetLoader& assets, QQuickItem& dialogLayer) {
  _view = MakeDialog<SettingsPopup>(assets, Address, dialogLayer);
  if (!_view) return;
  WriteNickname();
  const SettingsContext& stored = _ports.Offline.SettingsContext;
  _view->SetIsSoundEnabled(stored.SoundSettings.IsSoundEnabled);
  _view->SetIsMusicEnabled(stored.SoundSettings.IsMusicEnabled);
  _view->SetIsPersonalizeAdsEnabled(stored.IsPersonalizeAdsEnabled);

  // Each through the click system: every toggle and button sounds "Click" first.
  ButtonClickSystem& clicks = _ports.Clicks;
  for (SwitchView* sound : {_view->SoundSwitch(), _view->MusicSwitch()}) {
    if (sound) clicks.Set(*sound, [this] { OnSoundChanged(); });
  }
  if (SwitchView* ads = _view->PersonalAdsSwitch())
    clicks.Set(*ads, [this] { OnPersonalAdsChanged(); });
  if (ButtonView* help = _view->HelpButton()) clicks.Set(*help, [this] { ShowHelp(); });
  if (ButtonView* ourGames = _view->OurGamesButton())
    clicks.Set(*ourGames, [this] { _ourGames.Show(_view); });
  _syncs = _ports.Syncs.Subscribe([this](SyncFlag flag) {
    if (SharesBit(flag, SyncFlag::Player)) WriteNickname();
  });
}

void SettingsViewPresenter::ShowSettingsView() {
  if (!_view) return;
  _view->ShowPopup();
  LogOncePerInstall(_ports, SettingsPopupFirstOpen, SettingsPopupFirstOpen);
}

void SettingsViewPresenter::WriteNickname() {
  if (_view) _view->SetNickname(QString::fromStdString(_ports.Profile.PlayerNickname.Value()));
}

void SettingsViewPresenter::OnSoundChanged() {
  SoundSettings& sound = _ports.Offline.SettingsContext.SoundSettings;
  sound.IsMusicEnabled = _view->IsMusicEnabled();
  sound.IsSoundEnabled = _view->IsSoundEnabled();
  _ports.Saves.RequestSave();
  _ports.Sound.UpdateBySoundSettings();
}

void SettingsViewPresenter::OnPersonalAdsChanged() {
  _ports.Offline.SettingsContext.IsPersonalizeAdsEnabled = _view->IsPersonalizeAdsEnabled();
  _ports.Saves.RequestSave();
}

void SettingsViewPresenter::ShowHelp() {
  const LocalizationManager& texts = _ports.Texts;
  // Not in the stack: the settings dialog is not one of the queue's, and stays open beneath.
  _ports.Popups.Show(
      CreateMessagePopup(texts.Get("settings.popup.help.title"),
                         texts.Get("settings.popup.help.description"), texts.Get("common.ok")),
      false);
}

void OurGamesPopupPresenter::Start(AssetLoader& assets, QQuickItem& dialogLayer) {
  _view = MakeDialog<OurGamesPopup>(assets, Address, dialogLayer);
  if (!_view) return;
  if (ButtonView* fox = _view->LanternFoxButton()) _ports.Clicks.Set(*fox, [this] { Confirm(); });
  _view->SetOnClose([this] {
    if (_lastPopup) _lastPopup->ShowPopup();
  });
}

void OurGamesPopupPresenter::Show(QuarnPopupBase* lastPopup) {
  LogOncePerInstall(_ports, OurGamesPopupFirstOpen, OurGamesPopupFirstOpen);
  _lastPopup = lastPopup;
  if (lastPopup) lastPopup->HidePopup(false);
  if (_view) _view->ShowPopup();
}

void OurGamesPopupPresenter::Confirm() {
  LogOncePerInstall(_ports, "OurGames.FoxRiddle.Click.First", FoxRiddleFirstClick);
  const LocalizationManager& texts = _ports.Texts;
  const auto backToOurGames = [view = _view] {
    if (view) view->ShowPopup();
  };
  auto buttons = CreateButtonsLayer();
  buttons->Add(CreateAutoCloseButton(texts.Get("popup.ourgames.lanternfox.button.cancel"),
                                     PopupButtonType::Primary, backToOurGames));
  buttons->Add(CreateAutoCloseButton(texts.Get("popup.ourgames.lanternfox.button.open"),
                                     PopupButtonType::Positive, [this, backToOurGames] {
                                       _ports.Analytics.LogEvent(FoxRiddleOpen, AnalyticsType::None,
                                                                 AnalyticsType::None);
                                       if (_openUrl) _openUrl(LanternFoxAndroid);
                                       backToOurGames();
                                     }));
  PopupConfigPtr confirm = CreatePopup(texts.Get("popup.ourgames.lanternfox.title"), false);
  confirm->Add(CreateTextLayer(texts.Get("popup.ourgames.lanternfox.description")))
      .Add(std::move(buttons));
  if (_view) _view->HidePopup(true);  // without bringing the settings back
  _ports.Popups.Show(confirm, false);
}

}  // namespace quarn
