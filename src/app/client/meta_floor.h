#pragma once

#include <array>

#include "app/client/battle_floor.h"
#include "meta/analytics/analytics_adapters.h"
#include "meta/analytics/analytics_timer_service.h"
#include "meta/analytics/battle_analytics_system.h"
#include "meta/analytics/info_analytics_system.h"
#include "meta/analytics/menu_analytics_system.h"
#include "meta/limited_actions/limited_action_system.h"
#include "services/analytics/analytics_files.h"
#include "services/analytics/local_analytics_clients.h"
#include "services/crash_reports/local_crash_reporter.h"

namespace quarn {

struct MetaFloor {
  CoreFloor& Core;
  DataFloor& Data;
  CommandsFloor& Commands;
  NetFloor& Net;
  StateFloor& State;
  BattleFloor& Battle;

  // Analytics.
  // The outside services' stand-ins write to files in the state folder; the crash reporter is the
  // one a program's log should write to, through a `LogSystem`.
  ServiceFiles Files{Core.Setup.Folders.State};
  LocalCrashReporter CrashReporter{Files.CrashReports, Core.Setup.Clock};
  LocalAmplitudeClient AmplitudeClient{Files.Amplitude, Core.Setup.Clock};
  LocalFirebaseClient FirebaseClient{Files.Firebase, Core.Setup.Clock, CrashReporter};
  LocalAppsFlyerClient AppsFlyerClient{Files.AppsFlyer, Core.Setup.Clock};
  LimitedActionSystem LimitedActions{Data.Game.Offline, Net.Invoker};
  AmplitudeAnalyticsWrapper Amplitude{AmplitudeClient, Data.GameData, Core.Setup.AnalyticsKeys};
  FirebaseAnalyticsAdapter Firebase{FirebaseClient};
  AppsFlyerAnalyticsAdapter AppsFlyer{AppsFlyerClient, LimitedActions};
  std::array<IAnalyticsAdapter*, 3> AnalyticsAdapters{&Amplitude, &Firebase, &AppsFlyer};
  AnalyticsLogSystem AnalyticsLog{AnalyticsAdapters};
  InfoAnalyticsSystem InfoAnalytics{Data.Game, AnalyticsLog, Data.Wallets};
  BattleAnalyticsSystem BattleAnalytics{AnalyticsLog, Data.Match, Data.Time, LimitedActions,
                                        Data.Profile};
  MainMenuAnalyticsSystem MenuAnalytics{AnalyticsLog, LimitedActions};
  QuestAnalyticsSystem QuestAnalytics{AnalyticsLog};
  TutorialAnalyticsSystem TutorialAnalytics{AnalyticsLog, State.Local.SessionId};
  AnalyticsTimerService PlayTime{Core.Setup.Preferences, Core.Setup.Clock, AppsFlyerClient};
  TimerAnalyticsSystem PlayTimeAnalytics{PlayTime, AnalyticsLog};
};

}  // namespace quarn
