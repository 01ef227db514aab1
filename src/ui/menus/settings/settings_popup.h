#pragma once

#include <functional>
#include <vector>

#include "engine/window/game_window.h"
#include "ui/common/switch_view.h"
#include "ui/dialogs/quarn_popup_base.h"

namespace quarn {

/// The settings dialog: the player's nickname, the sound, music and advert switches, and buttons
/// for help, other games and the language. Setting a switch from code redraws it and tells nobody.
class SettingsPopup : public quarn::QuarnPopupBase {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString nickname READ Nickname NOTIFY nicknameChanged)

 public:
  using QuarnPopupBase::QuarnPopupBase;

  // A switch the QML lacks reads as off and ignores what it is set to.
  bool IsSoundEnabled() const { return IsOn(SoundSwitch()); }
  bool IsMusicEnabled() const { return IsOn(MusicSwitch()); }
  bool IsPersonalizeAdsEnabled() const { return IsOn(PersonalAdsSwitch()); }
  void SetIsSoundEnabled(bool on) { Set(SoundSwitch(), on); }
  void SetIsMusicEnabled(bool on) { Set(MusicSwitch(), on); }
  void SetIsPersonalizeAdsEnabled(bool on) { Set(PersonalAdsSwitch(), on); }
  void SetNickname(const QString& nickname);
  QString Nickname() const { return _nickname; }

  /// The views a presenter wires, each through the click system; null where the dialog has none.
  SwitchView* SoundSwitch() const { return Find<SwitchView>("switch.sound"); }
  SwitchView* MusicSwitch() const { return Find<SwitchView>("switch.music"); }
  SwitchView* PersonalAdsSwitch() const { return Find<SwitchView>("switch.ads"); }
  ButtonView* HelpButton() const { return Find<ButtonView>("help"); }
  ButtonView* OurGamesButton() const { return Find<ButtonView>("our_games"); }
  ButtonView* LanguageButton() const { return Find<ButtonView>("language"); }

 signals:
  void nicknameChanged();

 protected:
  void componentComplete() override;

 private:
  template <class View>
  View* Find(const char* name) const {
    return qobject_cast<View*>(FindItem(const_cast<SettingsPopup&>(*this), name));
  }
  static bool IsOn(const SwitchView* view) { return view && view->IsActive(); }
  static void Set(SwitchView* view, bool on) {
    if (view) view->SetIsActive(on);
  }

  QString _nickname;
};

/// The dialog that shows another game of ours; closing it runs its close callback. Its close
/// buttons (named "close") are its presenter's to wire, with the click sound.
class OurGamesPopup : public quarn::QuarnPopupBase {
  Q_OBJECT
  QML_ELEMENT

 public:
  using QuarnPopupBase::QuarnPopupBase;

  ButtonView* LanternFoxButton() const;
  std::vector<ButtonView*> CloseButtons() { return ButtonsNamed("close"); }
  /// Replaces the callback run once the dialog has closed (unless closed with it blocked).
  void SetOnClose(std::function<void()> onClose) { _onClose = std::move(onClose); }

 protected:
  void OnHidden() override {
    if (_onClose) _onClose();
  }

 private:
  std::function<void()> _onClose;
};

}  // namespace quarn
