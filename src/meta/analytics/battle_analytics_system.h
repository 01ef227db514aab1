#pragma once

#include "commands/road/command_data.h"
#include "data/match/match_context.h"
#include "data/match/time_provider.h"
#include "meta/analytics/analytics_log_system.h"
#include "meta/limited_actions/limited_action_system.h"

namespace quarn {

/// The battle's events: its start and finish as their records complete, and the first click on
/// each way into a battle, once per player save.
class BattleAnalyticsSystem : Pinned {
 public:
  BattleAnalyticsSystem(AnalyticsLogSystem& fanOut, const MatchContextProvider& match,
                        const ITimeProvider& time, LimitedActionSystem& limitedActions,
                        const PublicOnlineContext& profile)
      : _fanOut(fanOut),
        _match(match),
        _time(time),
        _limitedActions(limitedActions),
        _profile(profile) {}

  void LogFirstPvpClick();
  void LogFirstPvpRandomClick();
  void LogFirstPvpTutorialClick();
  void LogFirstPvpWithFriendClick();
  void LogFirstCoopClick();
  void LogFirstCoopRandomClick();
  void LogFirstCoopTutorialClick();
  void LogFirstCoopWithFriendClick();

  void HandleRpcCommandCompleted(const RpcCommandData& record);

 private:
  void LogOnce(std::string_view actionName, std::string_view event);
  void AddBattleParams(AnalyticsParams& params);

  AnalyticsLogSystem& _fanOut;
  const MatchContextProvider& _match;
  const ITimeProvider& _time;
  LimitedActionSystem& _limitedActions;
  const PublicOnlineContext& _profile;
};

/// "True" or "False", as event parameters spell them.
inline std::string_view BoolText(bool value) {
  return value ? "True" : "False";
}

}  // namespace quarn
