/*
 * Finishes setting up the settings dialog once its QML is complete, passes on nickname changes,
 * and finds the fox button of the other dialog by name.
 */
#include "ui/menus/settings/settings_popup.h"

#include "engine/window/game_window.h"

namespace quarn {

void SettingsPopup::componentComplete() {
  QuarnPopupBase::componentComplete();
  SubscribeCloseButtons(ButtonsNamed("close"));
}

void SettingsPopup::SetNickname(const QString& nickname) {
  if (nickname == _nickname) return;
  _nickname = nickname;
  emit nicknameChanged();
}

ButtonView* OurGamesPopup::LanternFoxButton() const {
  return qobject_cast<ButtonView*>(FindItem(const_cast<OurGamesPopup&>(*this), "lantern_fox"));
}

}  // namespace quarn
