#pragma once

#include "battle/towers/tower_systems.h"
#include "battle_view/hud/hud_screen.h"
#include "commands/towers/power_ups.h"
#include "ui/tower_set/tower_set_element_presenter.h"
#include "ui/widgets/button_click_system.h"

namespace quarn {

/// The two rows of deck cards in battle: the player's with power-up levels, prices and buttons
/// that power a tower type up, the opponent's with levels alone. A deck of any length is drawn
/// into as many cards as there are; cards beyond the deck are hidden.
class PowerUpBarPresenter : Pinned {
 public:
  PowerUpBarPresenter(HudScreen& hud, const MatchContextProvider& match,
                      const PowerUpTowerRpcService& rules, PowerUpTowerSystem& powerUps,
                      const BattleSettingsEntity& battle, const TowerFrameAsset& frames,
                      ButtonClickSystem& clicks)
      : _hud(hud),
        _match(match),
        _rules(rules),
        _powerUps(powerUps),
        _battle(battle),
        _ownCards(&frames.SmallFrames),
        _enemyCards(&frames.EnemyFrames),
        _clicks(clicks) {}

  void Start(const StreamBase<RpcCommandData>& completed, const StreamBase<SyncFlag>& syncs);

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
  const PowerUpTowerRpcService& _rules;
  PowerUpTowerSystem& _powerUps;
  const BattleSettingsEntity& _battle;
  TowerSetElementPresenter _ownCards;
  TowerSetElementPresenter _enemyCards;
  ButtonClickSystem& _clicks;
  Subscription _completed;
  Subscription _syncs;
  Subscription _made;
};

}  // namespace quarn
