/*
 * Opens the loading dialog when the reconnecting flag turns true and closes it when it turns
 * false.
 */
#include "battle_view/hud/reconnect_dialog.h"

#include <utility>

namespace quarn {

void BattleReconnectDialog::Start() {
  _following = _isReconnecting.Subscribe([this](bool isReconnecting) { Follow(isReconnecting); });
}

void BattleReconnectDialog::Follow(bool isReconnecting) {
  if (isReconnecting) {
    _shown = true;
    _loading.ShowPopup(_texts.Get("mainmenu.popup.disconnect.title"),
                       _texts.Get("mainmenu.popup.disconnect.description"), "",
                       /*closable=*/false, {});
  } else if (std::exchange(_shown, false)) {
    // Hidden only if shown from here, and once: the exchange clears the mark.
    _loading.HidePopup();
  }
}

}  // namespace quarn
