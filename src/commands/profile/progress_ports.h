#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/collections.h"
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

/// The analytics back ends, as bits of the masks that choose which of them get a call.
enum class AnalyticsType : std::uint32_t {
  None = 0,
  Amplitude = 1 << 0,
  Firebase = 1 << 1,
  AppsFlyer = 1 << 2,
};
QUARN_FLAGS(AnalyticsType)

/// An event's parameters, in the order they were added.
using AnalyticsParams = OrderedMap<std::string, std::string>;

class IAnalyticsRpcSystem {
 public:
  virtual ~IAnalyticsRpcSystem() = default;

  /// Reports these facts about the player anew.
  virtual void SetByType(AnalyticsPropertyType type) = 0;

  /// Sends an event without parameters to every back end.
  virtual void SendEvent(std::string_view name) = 0;

  /// Sends an event to the back ends in `includeOnly` when it names any, else to all but those in
  /// `exclude`.
  virtual void LogEvent(std::string_view name, AnalyticsType includeOnly,
                        AnalyticsType exclude) = 0;
  virtual void LogEvent(std::string_view name, const AnalyticsParams& params,
                        AnalyticsType includeOnly, AnalyticsType exclude) = 0;
  /// Sends an event with one parameter, whose value is a text, to every back end.
  void SendEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    LogEvent(name, AnalyticsParams{{std::string(parameter), std::string(value)}},
             AnalyticsType::None, AnalyticsType::None);
  }
};

}  // namespace quarn
