#pragma once

#include "battle/towers/tower_systems.h"
#include "battle_view/hud/hud_screen.h"
#include "commands/towers/power_ups.h"
#include "ui/tower_set/tower_set_element_presenter.h"
#include "ui/widgets/button_click_system.h"

namespace quarn {

/// The two rows of deck cards in battle: the player's with power-up levels, prices and buttons
/// that power a tower type up, the opponent's with levels alone. A deck of any length is drawn
/// into as many cards as there are; cards beyond the deck are hidden. A card looks pressable only
/// when its press would be taken: in the tutorial's battle, only as the tutorial allows.
class PowerUpBarPresenter : Pinned {
 public:
  PowerUpBarPresenter(HudScreen& hud, const MatchContextProvider& match,
                      PowerUpTowerSystem& powerUps, const BattleSettingsEntity& battle,
                      const TowerFrameAsset& frames, ButtonClickSystem& clicks)
      : _hud(hud),
        _match(match),
        _powerUps(powerUps),
        _battle(battle),
        _ownCards(&frames.SmallFrames),
        _enemyCards(&frames.EnemyFrames),
        _clicks(clicks) {}

  /// `tutorialGate` tells when the tutorial's battle lets powering up begin or end.
  void Start(const StreamBase<RpcCommandData>& completed, const StreamBase<SyncFlag>& syncs,
             const StreamBase<bool>& tutorialGate);

 private:
  void Wire();
  void DrawAll();
  void DrawOwn(bool lockAll);
  void DrawEnemy();
  void DrawTower(const std::string& towerId);
  void DrawAvailability();
  /// Where the tutorial's hand points on the bar.
  void DrawPointedCard();
  void PowerUp(int index);

  HudScreen& _hud;
  const MatchContextProvider& _match;
  PowerUpTowerSystem& _powerUps;
  const BattleSettingsEntity& _battle;
  TowerSetElementPresenter _ownCards;
  TowerSetElementPresenter _enemyCards;
  ButtonClickSystem& _clicks;
  Subscription _completed;
  Subscription _syncs;
  Subscription _gate;
  Subscription _made;
};

}  // namespace quarn
