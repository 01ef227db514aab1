/*
 * Connects the settings and our-games dialogs to the stored settings, the sound system, analytics
 * and further popups. Each Start only reserves a place with a factory, so a dialog is wired inside
 * that factory, whenever it comes to be made. A toggle runs through the click system to a handler,
 * which copies the switches into the offline context and requests a save. Our games hides the
 * dialog it was opened from and remembers it, so that its close callback can show that dialog
 * again.
 */
#include "ui/menus/settings/settings_presenters.h"

#include "core/constants/analytics_event_constants.h"
#include "core/log/log.h"
#include "ui/dialogs/popup_factory.h"

namespace quarn {
namespace {

using namespace AnalyticsEventConstants;

// The action is the key handed to the limiter and the event is what gets logged. They are separate
// because a key need not be the event's name, as with the fox button.
void LogOncePerInstall(const SettingsPorts& ports, std::string_view action,
                       std::string_view event) {
  ports.LimitedActions.InvokeSingle(action, [&ports, event] {
    ports.Analytics.LogEvent(event, AnalyticsType::None, AnalyticsType::None);
  });
}

}  // namespace

void SettingsViewPresenter::Start(AssetLoader& assets, QQuickItem& dialogLayer,
                                  std::function<void(SettingsPopup&)> onMade) {
  // The factory may run long after Start has returned, so it owns the moved callback but only
  // refers to the asset loader, which must still be alive by then.
  _view.Reserve(dialogLayer, [this, &assets, onMade = std::move(onMade)](QQuickItem& place) {
    auto* view = MakeDialog<SettingsPopup>(assets, Address, place);
    if (view) {
      Wire(*view);
      // Runs after Wire, so the callback receives a dialog that already shows the stored values; a
      // dialog that could not be made never reaches it.
      if (onMade) onMade(*view);
    }
    return view;
  });
  _syncs = _ports.Syncs.Subscribe([this](SyncFlag flag) {
    // Tests for a shared bit rather than equality, so a sync that carries other flags along with
    // Player still refreshes the name.
    if (SharesBit(flag, SyncFlag::Player)) WriteNickname();
  });
}

void SettingsViewPresenter::Wire(SettingsPopup& view) {
  const SettingsContext& stored = _ports.Offline.SettingsContext;
  view.SetNickname(QString::fromStdString(_ports.Profile.PlayerNickname.Value()));
  view.SetIsSoundEnabled(stored.SoundSettings.IsSoundEnabled);
  view.SetIsMusicEnabled(stored.SoundSettings.IsMusicEnabled);
  view.SetIsPersonalizeAdsEnabled(stored.IsPersonalizeAdsEnabled);

  // Each through the click system: every toggle and button sounds "Click" first.
  ButtonClickSystem& clicks = _ports.Clicks;
  // Both switches share one handler, which reads the two of them whichever was pressed.
  for (SwitchView* sound : {view.SoundSwitch(), view.MusicSwitch()}) {
    if (sound) clicks.Set(*sound, [this] { OnSoundChanged(); });
  }
  if (SwitchView* ads = view.PersonalAdsSwitch())
    clicks.Set(*ads, [this] { OnPersonalAdsChanged(); });
  if (ButtonView* help = view.HelpButton()) clicks.Set(*help, [this] { ShowHelp(); });
  if (ButtonView* ourGames = view.OurGamesButton())
    clicks.Set(*ourGames, [this] { _ourGames.Show(_view.IfMade()); });
}

void SettingsViewPresenter::ShowSettingsView() {
  SettingsPopup* view = View();
  if (!view) return;
  view->ShowPopup();
  // Comes after the null check, so an opening that produced no dialog is not counted.
  LogOncePerInstall(_ports, SettingsPopupFirstOpen, SettingsPopupFirstOpen);
}

// Asks only for a dialog already made: a sync must not build one, and Wire reads the current
// nickname when it is made later.
void SettingsViewPresenter::WriteNickname() {
  if (SettingsPopup* view = _view.IfMade())
    view->SetNickname(QString::fromStdString(_ports.Profile.PlayerNickname.Value()));
}

void SettingsViewPresenter::OnSoundChanged() {
  SoundSettings& sound = _ports.Offline.SettingsContext.SoundSettings;
  SettingsPopup* view = _view.IfMade();
  if (!view) return;
  // The context is updated before the save is requested and the sound system told, so neither can
  // act on the old values.
  sound.IsMusicEnabled = view->IsMusicEnabled();
  sound.IsSoundEnabled = view->IsSoundEnabled();
  _ports.Saves.RequestSave();
  _ports.Sound.UpdateBySoundSettings();
}

void SettingsViewPresenter::OnPersonalAdsChanged() {
  SettingsPopup* view = _view.IfMade();
  if (!view) return;
  _ports.Offline.SettingsContext.IsPersonalizeAdsEnabled = view->IsPersonalizeAdsEnabled();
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
  _view.Reserve(dialogLayer, [this, &assets](QQuickItem& place) {
    auto* view = MakeDialog<OurGamesPopup>(assets, Address, place);
    if (!view) return view;
    if (ButtonView* fox = view->LanternFoxButton()) _ports.Clicks.Set(*fox, [this] { Confirm(); });
    // A close sounds like every other press, and brings back the dialog this one replaced.
    for (ButtonView* close : view->CloseButtons()) {
      // The handler holds a guarded pointer, which turns null if the dialog is destroyed. Passing
      // false lets the close callback run, and that is what brings the previous dialog back.
      _ports.Clicks.Set(*close, [guarded = QPointer(view)] {
        if (guarded) guarded->HidePopup(false);
      });
    }
    view->SetOnClose([this] {
      if (_lastPopup) _lastPopup->ShowPopup();
    });
    return view;
  });
}

void OurGamesPopupPresenter::Show(QuarnPopupBase* lastPopup) {
  LogOncePerInstall(_ports, OurGamesPopupFirstOpen, OurGamesPopupFirstOpen);
  // Stored even when null, which clears the dialog remembered from an earlier call; closing then
  // brings nothing back.
  _lastPopup = lastPopup;
  if (lastPopup) lastPopup->HidePopup(false);
  if (OurGamesPopup* view = View()) view->ShowPopup();
}

void OurGamesPopupPresenter::Confirm() {
  LogOncePerInstall(_ports, "OurGames.FoxRiddle.Click.First", FoxRiddleFirstClick);
  const LocalizationManager& texts = _ports.Texts;
  // Both buttons end here. The remembered dialog is left as it was, so settings, our games, cancel
  // and then close still leads back to settings.
  const auto backToOurGames = [view = QPointer<OurGamesPopup>(_view.IfMade())] {
    if (view) view->ShowPopup();
  };
  auto buttons = CreateButtonsLayer();
  buttons->Add(CreateAutoCloseButton(texts.Get("popup.ourgames.lanternfox.button.cancel"),
                                     PopupButtonType::Primary, backToOurGames));
  buttons->Add(CreateAutoCloseButton(texts.Get("popup.ourgames.lanternfox.button.open"),
                                     PopupButtonType::Positive, [this, backToOurGames] {
                                       _ports.Analytics.LogEvent(FoxRiddleOpen, AnalyticsType::None,
                                                                 AnalyticsType::None);
                                       // Without an opener the press is still logged and the
                                       // player still returns to our games.
                                       if (_openUrl) _openUrl(LanternFoxAndroid);
                                       backToOurGames();
                                     }));
  PopupConfigPtr confirm = CreatePopup(texts.Get("popup.ourgames.lanternfox.title"), false);
  confirm->Add(CreateTextLayer(texts.Get("popup.ourgames.lanternfox.description")))
      .Add(std::move(buttons));
  if (OurGamesPopup* view = _view.IfMade())
    view->HidePopup(true);  // without bringing the settings back
  _ports.Popups.Show(confirm, false);
}

}  // namespace quarn
