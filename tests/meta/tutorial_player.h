#pragma once

#include <functional>
#include <utility>

#include "support/test_client.h"

namespace quarn {

/// Plays the tutorial as a player following its hand would: builds when allowed, stacks pairs
/// when stacking is on, powers up when asked, and presses the closing popup's button.
class TutorialPlayer {
 public:
  /// `frame` lets one frame of `TestClient::FrameMs` pass on the client's clock.
  TutorialPlayer(Client& client, std::function<void()> frame)
      : _client(client), _frame(std::move(frame)) {}
  explicit TutorialPlayer(TestClient& client)
      : TutorialPlayer(client, [&client] { client.Advance(TestClient::FrameMs); }) {}

  BattleTutorialStep Step() const { return _client.Meta.TutorialSteps.Value(); }

  void Act() {
    MetaFloor& meta = _client.Meta;
    BattleFloor& battle = _client.Battle;
    if (meta.TutorialOverlay.Popup()) return meta.TutorialFinishStep.Confirm();
    BattleContext* own = _client.Data.Match.GetOwnContext();
    if (!own) return;
    if (meta.TutorialBuilds.EnableToBuild() > 0) meta.TutorialBuilds.BuildTower();
    if (battle.StackTutorial.StackEnabled) Stack(*own);
    if (!own->SpawnedTowers.empty()) {
      const TowerEntity& tower = *own->SpawnedTowers.front()->Entity;
      if (battle.PowerUpTutorial.CanPowerUp(tower.Id))
        battle.PowerUps.TryPowerUpTower(tower, own->PlayerId);
    }
  }

  /// Plays until the battle tutorial is over; false if it takes longer than `limitMs`.
  bool PlayThrough(int limitMs) {
    for (int ms = 0;; ms += TestClient::FrameMs) {
      Act();
      if (_client.Data.Account.HasBattleTutorialBeenShown) return true;
      if (ms >= limitMs) return false;
      _frame();
    }
  }

 private:
  void Stack(const BattleContext& own) {
    const auto& towers = own.SpawnedTowers;
    for (std::size_t i = 0; i < towers.size(); ++i) {
      for (std::size_t j = i + 1; j < towers.size(); ++j) {
        if (!_client.Battle.StackRules.TowersCanBeStacked(*towers[i], *towers[j])) continue;
        _client.Battle.Stacker.StackTowers(*towers[i], *towers[j], own.PlayerId);
        return;
      }
    }
  }

  Client& _client;
  std::function<void()> _frame;
};

}  // namespace quarn
