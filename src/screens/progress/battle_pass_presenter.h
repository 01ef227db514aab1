#pragma once

#include <QPointer>

#include "commands/road/dispatch.h"
#include "engine/assets/asset_loader.h"
#include "meta/battle_pass/battle_pass.h"
#include "screens/progress/progress_views.h"
#include "ui/dialogs/lazy_dialog.h"
#include "ui/dialogs/quarn_popup_base.h"
#include "ui/widgets/button_click_system.h"

namespace quarn {

/// The battle pass's dialog: both tracks, a cell per step and one after the last, each reward
/// opaque once reached, claimed by a tap on its own track, and ticked once claimed.
class BattlePassPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Screens/progress/BattlePassPopup";
  static constexpr std::string_view LastId = "last_battle_pass_view";

  struct Ports {
    const GameDataProvider& GameData;
    const BattlePassRpcService& Service;
    const PublicOnlineContext& Profile;  // the most experience held: where the player stands
    const BattlePassClickSystem& Claims;
    AssetLoader& Assets;
    const LocalizationManager& Texts;
    ButtonClickSystem& Clicks;
    const SyncStream& Syncs;
    QQuickItem& Layer;
  };

  explicit BattlePassPresenter(const Ports& ports) : _ports(ports) {}
  /// The dialog goes with its presenter: its cells call it.
  ~BattlePassPresenter() { delete _view.IfMade(); }

  /// Follows the player's progress; the dialog is made when first opened or asked for.
  void Start();
  void OpenPopup();

  /// The dialog, made and drawn now if it hasn't been.
  QuarnPopupBase* View();
  /// The tracks, free first.
  std::vector<BattlePassContainerView*> Rows() const;

 private:
  void Draw();

  Ports _ports;
  LazyDialog<QuarnPopupBase> _view;
  Subscription _syncs;
};

}  // namespace quarn
