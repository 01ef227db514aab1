/*
 * Counts play time across sessions and reports each new minute and day, keeping its progress in
 * stored values so that it survives a restart. Start opens the first session, Update adds time
 * while one is active, and Pause and Resume close and reopen it. Minutes are checked on every
 * update, days only when a session opens after a long enough pause. A small system at the end
 * forwards the minutes to the analytics fan-out.
 */
#include "meta/analytics/analytics_timer_service.h"

#include "core/log/log.h"
#include "meta/analytics/analytics_log_system.h"

namespace quarn {
namespace {

// A tick is 100 nanoseconds, counted from the year 1: Unix time 0 becomes 621,355,968,000,000,000
// ticks.
constexpr std::int64_t TicksPerMs = 10'000;
constexpr std::int64_t TicksPerMinute = TicksPerMs * 60'000;
constexpr std::int64_t UnixEpochMs = 62'135'596'800'000;  // from 0001-01-01 to 1970-01-01

}  // namespace

std::int64_t AnalyticsTimerService::ToTicks(std::int64_t unixMs) {
  return (unixMs + UnixEpochMs) * TicksPerMs;
}

AnalyticsTimerService::AnalyticsTimerService(IPreferences& preferences, const IClock& clock,
                                             IAppsFlyerClient& appsFlyer)
    : _preferences(preferences), _clock(clock), _appsFlyer(appsFlyer) {}

void AnalyticsTimerService::Start() {
  if (_isStarted) return;
  _isStarted = true;
  _interval = MinutesInDay;
  Log::Info("[AnalyticsTimerService] SetDayInterval {}", _interval);
  // Leaving here keeps `_isInitialized` false, so Update, Pause and Resume do nothing.
  if (_lastReportedMinutes.Value() >= MaxTrackingMinutes) return;
  Begin();
}

void AnalyticsTimerService::Begin() {
  Log::Info("[AnalyticsTimerService] Begin");
  // Stamped once and kept for good. It must come before StartSession, whose day report gives up on
  // a zero date.
  if (_firstRunDate.Value() == 0) _firstRunDate.Set(NowTicks());
  _isInitialized = true;
  StartSession();
  ReportMinutes();
}

void AnalyticsTimerService::StartSession() {
  if (_isSessionActive) return;
  Log::Info("[AnalyticsTimerService] Start");
  // Restarting the measure here keeps the time spent paused out of the total.
  _prevTime = RealTimeS();
  // Read back before ReportDays, which passes the total on in minutes.
  _totalTime = _totalTimeStorage.Value();
  _lastSessionTime = _lastSessionTimeStorage.Value();
  const std::int64_t pauseMinutes = (NowTicks() - _lastSessionTime) / TicksPerMinute;
  // A shorter pause continues the same session: no new number and no day check. A clock set back
  // gives a negative pause, which counts as short if the threshold is positive.
  if (pauseMinutes >= MinSessionPauseMin) {
    _sessionsNum.Set(_sessionsNum.Value() + 1);
    ReportDays();
  }
  _isSessionActive = true;
}

void AnalyticsTimerService::Update() {
  if (!_isInitialized || !_isSessionActive) return;
  const float now = RealTimeS();
  _totalTime += now - _prevTime;
  _prevTime = now;
  ReportMinutes();
}

void AnalyticsTimerService::ReportMinutes() {
  const int minutes = static_cast<int>(_totalTime / SecondsPerMinute);
  // Most updates end here, within a minute already reported. If the total jumps from minute 3 to
  // minute 5, only 5 is reported.
  if (minutes >= MaxTrackingMinutes || minutes == _lastReportedMinutes.Value()) return;
  _lastReportedMinutes.Set(minutes);
  const int sessions = _sessionsNum.Value();
  if (_onMinutePassed) _onMinutePassed(minutes, sessions);
  EventValues values;
  values["time"] = std::to_string(minutes);
  _appsFlyer.SendEvent("timer", values);
  Log::Info("[AnalyticsTimerService] ReportMinutes OnMinutePassed minutes = {} sessionsNum = {}",
            minutes, sessions);
}

void AnalyticsTimerService::ReportDays() {
  const std::int64_t firstRun = _firstRunDate.Value();
  if (firstRun == 0) return;
  // Whole intervals since the first run, rounded down: with an interval of 1440 minutes, 36 hours
  // give day 1. Start must have set `_interval` by now.
  const std::int64_t days = (NowTicks() - firstRun) / (TicksPerMinute * _interval);
  if (_lastReportedDay.Value() >= days) return;
  // Stored before the callback, so a day is not reported twice. After several days away only the
  // latest is reported.
  _lastReportedDay.Set(static_cast<int>(days));
  const int minutes = static_cast<int>(_totalTime / SecondsPerMinute);
  const int sessions = _sessionsNum.Value();
  if (OnDayPassed) OnDayPassed(static_cast<int>(days), minutes, sessions);
  Log::Info(
      "[AnalyticsTimerService] ReportDays OnDayPassed daysSpent = {} totalTimeStorage = {} "
      "sessionsNum = {}",
      days, minutes, sessions);
}

void AnalyticsTimerService::Pause() {
  if (_isInitialized) EndSession();
}

void AnalyticsTimerService::Resume() {
  if (_isInitialized) StartSession();
}

void AnalyticsTimerService::EndSession() {
  if (!_isSessionActive) return;
  Log::Info("[AnalyticsTimerService] End");
  // StartSession reads both values back, so they must be written before the session is marked
  // closed. The total is the one reached at the last Update.
  _totalTimeStorage.Set(_totalTime);
  _lastSessionTimeStorage.Set(NowTicks());
  _isSessionActive = false;
  _preferences.Flush();  // a background app may be killed without another word
}

void AnalyticsTimerService::Shutdown() {
  if (!_isStarted) return;
  Log::Info("[AnalyticsTimerService] Shutdown");
  // Does nothing after a Pause, so the time stored at that pause stands. Clearing the flags below
  // lets Start run again.
  EndSession();
  _isInitialized = false;
  _isStarted = false;
}

TimerAnalyticsSystem::TimerAnalyticsSystem(AnalyticsTimerService& timer,
                                           AnalyticsLogSystem& fanOut) {
  // The callback holds the fan-out by reference, so the fan-out must outlive the timer's use of
  // it. The session count is dropped, and the mask limits the event to AppsFlyer.
  timer.SetOnMinutePassedCallback([&fanOut](int minutes, int) {
    AnalyticsParams params;
    params["time"] = std::to_string(minutes);
    fanOut.LogEvent("timer", params, AnalyticsType::AppsFlyer, AnalyticsType::None);
  });
}

}  // namespace quarn
