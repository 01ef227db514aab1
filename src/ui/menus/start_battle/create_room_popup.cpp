/*
 * Shows the code of the player's own room while a friend is awaited. The presenter reads the
 * stored room name on showing and again when the game connects to a room, and hides the dialog
 * once a battle connects; cancelling goes from the view's callback to the room search.
 */
#include "ui/menus/start_battle/create_room_popup.h"

#include "core/log/log.h"

namespace quarn {

void CreateRoomPopupView::UpdateRoomName(const std::string& roomName) {
  // A name such as "AB12_7" gives "AB12"; with no underscore, find returns npos and the whole name
  // is the code.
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
  _view.Reserve(dialogLayer, [this, &assets](QQuickItem& place) {
    auto* view = MakeDialog<CreateRoomPopupView>(assets, Address, place);
    if (view)
      view->SetOnCancelClicked([this] {
        _local.Set(LocalGameState::Idle);
        _rooms.CancelSearch();
      });
    return view;
  });
  _following = _gameState.Subscribe([this](GameState state) {
    // A dialog never made was never shown: nothing to follow yet.
    if (!_view.IfMade()) return;
    if (state == GameState::ConnectedToRoom) {
      RefreshCode();  // the new room's name is stored by now
    } else if (state == GameState::ConnectedToBattle) {
      _view.IfMade()->HidePopup(false);
    }
  });
}

void CreateRoomPopupPresenter::ShowPopup() {
  if (!View()) return;
  // Done before showing, so the dialog doesn't open on an earlier room's code.
  RefreshCode();
  View()->ShowPopup();
}

void CreateRoomPopupPresenter::RefreshCode() {
  if (CreateRoomPopupView* view = _view.IfMade())
    view->UpdateRoomName(_roomPreferences.GetRoomName());
}

}  // namespace quarn
