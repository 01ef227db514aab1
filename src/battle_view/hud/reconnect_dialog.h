#pragma once

#include "core/localization/localization_manager.h"
#include "core/streams/stream.h"
#include "ui/dialogs/loading_view.h"

namespace quarn {

/// While a battle waits for a lost connection, its own or the opponent's, the loading dialog says
/// so over the stilled boards; it can't be closed, and goes when the battle goes on or ends.
class BattleReconnectDialog : Pinned {
 public:
  BattleReconnectDialog(LoadingPresenter& loading, const ReactiveProperty<bool>& isReconnecting,
                        const LocalizationManager& texts)
      : _loading(loading), _isReconnecting(isReconnecting), _texts(texts) {}

  void Start();

 private:
  void Follow(bool isReconnecting);

  LoadingPresenter& _loading;
  const ReactiveProperty<bool>& _isReconnecting;
  const LocalizationManager& _texts;
  bool _shown = false;  // the loading dialog is this one's: others use it too
  Subscription _following;
};

}  // namespace quarn
