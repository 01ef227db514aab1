#include "ui/dialogs/reconnect_popup.h"

#include <utility>

#include "ui/dialogs/popup_factory.h"

namespace quarn {

void ReconnectToMasterPopupSystem::Start() {
  _following = _gameState.Subscribe([this](GameState state) {
    if (state == GameState::MasterConnectionError) {
      // A frame later, so that whatever the failure closes has closed.
      _nextFrame = _timers.NextFrame([this] { Show(); });
    } else if (_shown && _popups.Current() == _shown) {
      _popups.Hide();  // connected again by other means
    }
  });
}

void ReconnectToMasterPopupSystem::Show() {
  if (_shown && _popups.Current() == _shown) return;
  auto buttons = CreateButtonsLayer();
  buttons->Add(CreateAutoCloseButton(_texts.Get("mainmenu.popup.disconnect.button.connect"),
                                     PopupButtonType::Positive, _reconnect));
  _shown = CreatePopup(_texts.Get("mainmenu.popup.disconnect.title"), /*noCloseOnBackground=*/true);
  _shown->Add(CreateTextLayer(_texts.Get("mainmenu.popup.disconnect.description")))
      .Add(std::move(buttons));
  // Over whatever is up: nothing else can go on until the game is connected.
  _popups.Show(_shown, /*inStack=*/true);
}

void BattleReconnectDialogSystem::Start() {
  _following = _isReconnecting.Subscribe([this](bool reconnecting) {
    if (reconnecting) {
      _shown = true;
      _loading.ShowPopup(_texts.Get("mainmenu.popup.disconnect.title"),
                         _texts.Get("mainmenu.popup.disconnect.description"), "",
                         /*closable=*/false, nullptr);
    } else if (std::exchange(_shown, false)) {
      _loading.HidePopup();
    }
  });
}

}  // namespace quarn
