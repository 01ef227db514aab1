#pragma once

#include <algorithm>

#include "app/client/battle_floor.h"
#include "commands/towers/tower_records.h"
#include "core/constants/analytics_event_constants.h"
#include "meta/tutorials/battle_tutorial_events.h"
#include "meta/tutorials/tutorial_framework.h"

namespace quarn {

/// The tutorial's towers on the command floor's rules: a build goes on the first free tile.
// Interim: the battle floor's spawn, stacking and power-up systems take this over, and the two
// switches then gate their rules; until they do, nothing reads the switches.
class TutorialTowers final : public ITutorialTowers {
 public:
  TutorialTowers(const MatchContextProvider& match, InvokeCommandSystem& invoker, GuidSource& guids)
      : _match(match), _invoker(invoker), _guids(guids) {}

  void SpawnTower(std::string_view towerId) override {
    const BattleContext* board = _match.GetOwnContext();
    if (!board || !board->Map) return;
    for (int x = 0; x < board->Map->Width(); ++x) {
      for (int y = 0; y < board->Map->Height(); ++y) {
        const bool taken = std::ranges::any_of(board->SpawnedTowers, [&](const auto& tower) {
          return tower->X == x && tower->Y == y;
        });
        if (taken || !SpawnTowerRpcService::IsTileAvailable(*board, x, y)) continue;
        return _invoker.Invoke(SpawnTowerCommandData{
            .TowerId = std::string(towerId), .X = x, .Y = y, .TowerGuid = _guids.New()});
      }
    }
  }
  void SetStackEnabled(bool isEnabled) override { IsStackEnabled = isEnabled; }
  void SetPowerUpEnabled(bool isEnabled) override { IsPowerUpEnabled = isEnabled; }

  bool IsStackEnabled = false;
  bool IsPowerUpEnabled = false;

 private:
  const MatchContextProvider& _match;
  InvokeCommandSystem& _invoker;
  GuidSource& _guids;
};

/// The tutorial's events, sent by name.
// Interim: the analytics floor's tutorial and battle events, with their parameters, masks and
// once-only counters, take this over.
class TutorialAnalyticsEvents final : public ITutorialAnalytics {
 public:
  explicit TutorialAnalyticsEvents(IAnalyticsRpcSystem& analytics) : _analytics(analytics) {}

  void StartBattleTutorial() override { _analytics.SendEvent("Tutorial.Start"); }
  void StartMenuTutorial() override { _analytics.SendEvent("Tutorial.Menu.Start"); }
  void FinishBattleTutorial() override { _analytics.SendEvent("Tutorial.Finish"); }
  void FinishMenuTutorial() override { _analytics.SendEvent("Tutorial.Menu.Finish"); }
  void CompleteStep(int) override { _analytics.SendEvent("tutorial"); }
  void LogFirstPvpTutorialClick() override {
    _analytics.SendEvent(AnalyticsEventConstants::BattleFirstPvpTutorialClick);
  }
  void LogFirstCoopTutorialClick() override {
    _analytics.SendEvent(AnalyticsEventConstants::BattleFirstCoopTutorialClick);
  }

 private:
  IAnalyticsRpcSystem& _analytics;
};

}  // namespace quarn
