#pragma once

#include "battle_view/hud/hud_screen.h"
#include "core/localization/localization_manager.h"
#include "data/player/game_context.h"
#include "meta/coop_tickets/coop_tickets_system.h"
#include "ui/dialogs/popup_system.h"
#include "ui/widgets/button_click_system.h"

// Burning mode on the battle's HUD: a bonus on the next duel won, switched on by an advert.

namespace quarn {

/// The burning-mode button and its glow: the button offers it while it is off, the glow shows
/// while it is on, redrawn on every sync of the player's state. The tutorial's battle offers none.
class BurningModePresenter : Pinned {
 public:
  BurningModePresenter(HudScreen& hud, const PrivateOnlineContext& account,
                       const MatchContextProvider& match, BurningModeSystem& burning,
                       ButtonClickSystem& clicks)
      : _hud(hud), _account(account), _match(match), _burning(burning), _clicks(clicks) {}

  void Start(const StreamBase<SyncFlag>& syncs);

 private:
  void Wire();
  void Draw();

  HudScreen& _hud;
  const PrivateOnlineContext& _account;
  const MatchContextProvider& _match;
  BurningModeSystem& _burning;
  ButtonClickSystem& _clicks;
  Subscription _syncs;
  Subscription _made;
};

/// The offer of burning mode, a dialog over whatever is up; its one button takes the offer.
class BurningModePopupPresenter : Pinned {
 public:
  BurningModePopupPresenter(BurningModeSystem& burning, const LocalizationManager& texts,
                            PopupSystem& popups)
      : _burning(burning), _texts(texts), _popups(popups) {}
  ~BurningModePopupPresenter() { _burning.BindPopup({}); }

  /// Tells the burning-mode system that its offer can be shown.
  void Start() {
    _burning.BindPopup([this](std::function<void()> onAccept) { ShowPopup(std::move(onAccept)); });
  }

  void ShowPopup(std::function<void()> onAccept);

 private:
  BurningModeSystem& _burning;
  const LocalizationManager& _texts;
  PopupSystem& _popups;
};

}  // namespace quarn
