#pragma once

#include <functional>

#include "battle/state/game_state_observer_system.h"
#include "core/localization/localization_manager.h"
#include "core/loop/scheduler.h"
#include "ui/dialogs/loading_view.h"
#include "ui/dialogs/popup_system.h"

namespace quarn {

/// When the room service can't be reached, tells the player so over whatever is up, with a button
/// that tries again. Without it, a failed first connection leaves the splash up for ever.
class ReconnectToMasterPopupSystem : Pinned {
 public:
  ReconnectToMasterPopupSystem(const ReactiveProperty<GameState>& gameState, PopupSystem& popups,
                               const LocalizationManager& texts, Scheduler& timers,
                               std::function<void()> reconnect)
      : _gameState(gameState),
        _popups(popups),
        _texts(texts),
        _timers(timers),
        _reconnect(std::move(reconnect)) {}

  void Start();

 private:
  void Show();

  const ReactiveProperty<GameState>& _gameState;
  PopupSystem& _popups;
  const LocalizationManager& _texts;
  Scheduler& _timers;
  std::function<void()> _reconnect;
  PopupConfigPtr _shown;
  Subscription _following;
  Subscription _nextFrame;
};

/// While a battle waits for a lost player, this device or the opponent's, the loading dialog says
/// so, with no way out but the wait; it goes when the battle goes on or ends. Without it the boards
/// only stand still, and the player can't tell a pause from a hang.
class BattleReconnectDialogSystem : Pinned {
 public:
  BattleReconnectDialogSystem(const ReactiveProperty<bool>& isReconnecting,
                              LoadingPresenter& loading, const LocalizationManager& texts)
      : _isReconnecting(isReconnecting), _loading(loading), _texts(texts) {}

  void Start();

 private:
  const ReactiveProperty<bool>& _isReconnecting;
  LoadingPresenter& _loading;
  const LocalizationManager& _texts;
  bool _shown = false;  // so that the end of a wait hides no other loading dialog
  Subscription _following;
};

}  // namespace quarn
