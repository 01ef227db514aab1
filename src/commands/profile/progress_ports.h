#pragma once

#include <cstdint>
#include <string_view>

#include "core/util/enums.h"

// What commands need of the meta-game.

namespace quarn {

enum class QuestCheckFlag : std::uint16_t {
  None = 0,
  AfterBattle = 1 << 0,
  AfterBattleWin = 1 << 1,
  WatchAd = 1 << 2,
  All = 0x7fff,
};
QUARN_FLAGS(QuestCheckFlag)

class IQuestUpdateRpcSystem {
 public:
  virtual ~IQuestUpdateRpcSystem() = default;

  /// Advances the quests that count what has just happened.
  virtual void TryUpdateQuests(QuestCheckFlag flag) = 0;
};

enum class AnalyticsPropertyType : std::uint16_t {
  Exp = 1 << 0,
  Money = 1 << 1,
  WinRate = 1 << 2,
  TotalBattles = 1 << 3,
  OpenedTowersCount = 1 << 4,
  VsBattles = 1 << 5,
  All = 0x7fff,
};
QUARN_FLAGS(AnalyticsPropertyType)

class IAnalyticsRpcSystem {
 public:
  virtual ~IAnalyticsRpcSystem() = default;

  /// Reports these facts about the player anew.
  virtual void SetByType(AnalyticsPropertyType type) = 0;

  /// Sends an event without parameters to every back end.
  virtual void SendEvent(std::string_view name) = 0;

  /// A rewarded advert has been shown for a placement ("Shop", "CoopTickets", "BurningMode").
  virtual void LogAdStart(std::string_view placement) = 0;

  /// The viewer has earned an advert's reward, which has been granted.
  virtual void LogAdComplete(std::string_view placement) = 0;
};

}  // namespace quarn
