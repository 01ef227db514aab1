/*
 * Turns battle activity into analytics events and hands them to the fan-out. First clicks go
 * through LogOnce, which lets the limited-action system decide whether the event is sent at all.
 * Completed command records go through HandleRpcCommandCompleted, which reads the match, the clock
 * and the profile at that moment. Both battle events share AddBattleParams, so start and finish
 * describe the enemy in the same way.
 */
#include "meta/analytics/battle_analytics_system.h"

#include <fmt/format.h>

#include "commands/match/match_records.h"
#include "core/util/enums.h"

namespace quarn {
namespace {

constexpr auto None = AnalyticsType::None;

}  // namespace

// The limit is asked for by action name and the event name is only what gets sent, so the two
// strings may differ.
void BattleAnalyticsSystem::LogOnce(std::string_view actionName, std::string_view event) {
  _limitedActions.InvokeSingle(actionName, [&] { _fanOut.LogEvent(event, None, None); });
}

void BattleAnalyticsSystem::LogFirstPvpClick() {
  LogOnce("LogFirstPvpClick", "Battle.Pvp_First_Click");
}
void BattleAnalyticsSystem::LogFirstPvpRandomClick() {
  LogOnce("LogFirstPvpRandomClick", "Battle.Pvp_Random_First_Click");
}
void BattleAnalyticsSystem::LogFirstPvpTutorialClick() {
  LogOnce("LogFirstPvpTutorialClick", "Battle.Pvp_Tutorial_First_Click");
}
void BattleAnalyticsSystem::LogFirstPvpWithFriendClick() {
  LogOnce("LogFirstPvpWithFriendClick", "Battle.Pvp_With_Friend_First_Click");
}
void BattleAnalyticsSystem::LogFirstCoopClick() {
  LogOnce("LogFirstCoopClick", "Battle.Coop_First_Click");
}
void BattleAnalyticsSystem::LogFirstCoopRandomClick() {
  LogOnce("LogFirstCoopRandomClick", "Battle.Coop_Random_First_Click");
}
void BattleAnalyticsSystem::LogFirstCoopTutorialClick() {
  LogOnce("LogFirstCoopTutorialClick", "Battle.Coop_Tutorial_First_Click");
}
void BattleAnalyticsSystem::LogFirstCoopWithFriendClick() {
  LogOnce("LogFirstCoopWithFriendClick", "Battle.Coop_With_Friend_First_Click");
}

void BattleAnalyticsSystem::AddBattleParams(AnalyticsParams& params) {
  params["BattleType"] = std::string(EnumName(_match.GetContext().BattleType));
  const BattleContext* enemy = _match.GetEnemyContext();
  // Without an enemy context the event still goes out, with the battle type as its only shared
  // parameter, and the WithBot user property keeps its earlier value.
  if (!enemy) return;
  // The user property is spelled in lower case, while the event parameter of the same name uses
  // BoolText's "True" and "False".
  _fanOut.SetUserProperty("WithBot", enemy->IsBot ? "true" : "false", None, None);
  params.emplace("WithBot", BoolText(enemy->IsBot));
  params["EnemyLevel"] = std::to_string(enemy->PlayerInfo.Level);
  params["EnemyWinRate"] = fmt::format("{}", enemy->PlayerInfo.WinRate);
  params.emplace("EnemyPlayerId", enemy->IsBot ? std::string("Bot") : enemy->PlayerId.ToString());
}

void BattleAnalyticsSystem::HandleRpcCommandCompleted(const RpcCommandData& record) {
  if (const auto* start = record.As<StartBattleCommandData>()) {
    AnalyticsParams params;
    params["Time"] = std::to_string(start->Time);
    AddBattleParams(params);
    _fanOut.LogEvent("Battle.Start", params, None, None);
  } else if (record.Is<FinishBattleCommandData>()) {
    const BattleContext* own = _match.GetOwnContext();
    // Battle time is in ms: 92500 is reported as 92.5. Without an own context the duration is 0.
    const double durationS = own ? _time.GetBattleTime(*own) / 1000.0 : 0;
    const bool isWinner = _match.GetContext().Winner == _match.LocalPlayerId();
    AnalyticsParams params;
    params["BattleDuration"] = fmt::format("{}", durationS);
    params.emplace("IsWinner", BoolText(isWinner));
    AddBattleParams(params);
    _fanOut.LogEvent("Battle.Finish", params, None, None);

    // This second event goes to the attribution service alone, with its own lower-case names; any
    // winner other than the local player gives "lose".
    AnalyticsParams progress;
    progress["level"] = std::to_string(_profile.Level);
    progress.emplace("status", isWinner ? "win" : "lose");
    _fanOut.LogEvent("progress", progress, AnalyticsType::AppsFlyer, None);
  }
}

}  // namespace quarn
