#pragma once

#include <functional>

#include "battle/state/game_state_observer_system.h"
#include "engine/assets/asset_loader.h"
#include "net/matchmaking/photon_room_system.h"
#include "net/matchmaking/room_preferences_repository.h"
#include "ui/dialogs/lazy_dialog.h"
#include "ui/dialogs/quarn_popup_base.h"

namespace quarn {

/// The dialog that waits for a friend in a room of one's own, showing the room's code to pass on.
class CreateRoomPopupView : public quarn::QuarnPopupBase {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString code READ Code NOTIFY codeChanged)

 public:
  using QuarnPopupBase::QuarnPopupBase;

  /// Shows the room name's code: what comes before its first "_".
  void UpdateRoomName(const std::string& roomName);
  /// Replaces the callback a cancel button runs after closing the dialog.
  void SetOnCancelClicked(std::function<void()> onCancel) {
    _onCancelClicked = std::move(onCancel);
  }
  bool IsActive() const { return isVisible(); }
  QString Code() const { return _code; }

 signals:
  void codeChanged();

 protected:
  void componentComplete() override;

 private:
  QString _code;
  std::function<void()> _onCancelClicked;
};

/// Opens the room dialog, keeps its code true to the room, closes it when the friend comes, and
/// gives up the room on a cancel.
class CreateRoomPopupPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Ui/menus/start_battle/CreateRoomDialog";

  CreateRoomPopupPresenter(ReactiveProperty<LocalGameState>& local,
                           const ReactiveProperty<GameState>& gameState, PhotonRoomSystem& rooms,
                           const RoomPreferencesRepository& roomPreferences)
      : _local(local), _gameState(gameState), _rooms(rooms), _roomPreferences(roomPreferences) {}

  /// Keeps the dialog's place in the dialog layer (it is made, hidden, when first needed), and
  /// follows the game's state.
  void Start(AssetLoader& assets, QQuickItem& dialogLayer);
  void ShowPopup();

  /// The dialog, made now if it hasn't been.
  CreateRoomPopupView* View() { return _view.Get(); }

 private:
  void RefreshCode();

  ReactiveProperty<LocalGameState>& _local;
  const ReactiveProperty<GameState>& _gameState;
  PhotonRoomSystem& _rooms;
  const RoomPreferencesRepository& _roomPreferences;
  LazyDialog<CreateRoomPopupView> _view;
  Subscription _following;
};

}  // namespace quarn
