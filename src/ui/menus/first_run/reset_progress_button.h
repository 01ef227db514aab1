#pragma once

#include "commands/road/dispatch.h"
#include "ui/common/button_presenters.h"
#include "ui/menus/first_run/first_run_flows.h"
#include "ui/menus/settings/settings_button.h"

namespace quarn {

/// Writes the reset's price on every reset button, live only while the player can pay it, and
/// redraws when money or the language changes; a tap asks through the reset dialog.
class ResetProgressButtonPresenter : Pinned {
 public:
  static constexpr SyncFlag RedrawOn = SyncFlag::Wallet | SyncFlag::Language;

  ResetProgressButtonPresenter(ResetProgressSystem& reset, ButtonClickSystem& clicks,
                               const SyncStream& syncs)
      : _reset(reset), _clicks(clicks), _syncs(syncs) {}

  /// Once: wires the reset buttons below `root`, draws them, and follows the syncs.
  void Start(QQuickItem& root);
  void Draw();

 private:
  ResetProgressSystem& _reset;
  ButtonClickSystem& _clicks;
  const SyncStream& _syncs;
  std::vector<QPointer<ResetProgressButton>> _buttons;
  Subscription _subscription;
};

}  // namespace quarn
