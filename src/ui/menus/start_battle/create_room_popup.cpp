#include "ui/menus/start_battle/create_room_popup.h"

#include "core/log/log.h"

namespace quarn {

void CreateRoomPopupView::UpdateRoomName(const std::string& roomName) {
  const QString code = QString::fromStdString(roomName.substr(0, roomName.find('_')));
  if (code == _code) return;
  _code = code;
  emit codeChanged();
}

void CreateRoomPopupView::componentComplete() {
  QuarnPopupBase::componentComplete();
  for (ButtonView* button : ButtonsNamed("cancel")) {
    button->SetOnClick([this] {
      HidePopup(false);
      if (_onCancelClicked) _onCancelClicked();
    });
  }
}

void CreateRoomPopupPresenter::Start(AssetLoader& assets, QQuickItem& dialogLayer) {
  _view = MakeDialog<CreateRoomPopupView>(assets, Address, dialogLayer);
  if (!_view) return;
  _view->SetOnCancelClicked([this] {
    _local.Set(LocalGameState::Idle);
    _rooms.CancelSearch();
  });
  _following = _gameState.Subscribe([this](GameState state) {
    if (!_view) return;
    if (state == GameState::ConnectedToRoom) {
      RefreshCode();  // the new room's name is stored by now
    } else if (state == GameState::ConnectedToBattle) {
      _view->HidePopup(false);
    }
  });
}

void CreateRoomPopupPresenter::ShowPopup() {
  if (!_view) return;
  RefreshCode();
  _view->ShowPopup();
}

void CreateRoomPopupPresenter::RefreshCode() {
  _view->UpdateRoomName(_roomPreferences.GetRoomName());
}

}  // namespace quarn
