#pragma once

#include <cstdint>
#include <functional>

#include "core/device/clock.h"
#include "core/util/pinned.h"
#include "meta/analytics/stored_value.h"
#include "services/analytics/analytics_clients.h"

namespace quarn {

class AnalyticsLogSystem;

/// Measures foreground play time since the first run in the device's preferences, counts sessions
/// and days, and reports each whole minute of the first hour. It runs on the app's own callbacks
/// (start, every rendered frame, pause, resume, end), not on the game's frame list.
class AnalyticsTimerService : Pinned {
 public:
  static constexpr int SecondsPerMinute = 60;
  static constexpr int MinSessionPauseMin = 5;  // a shorter absence continues the session count
  static constexpr int MinutesInDay = 1440;
  static constexpr int MaxTrackingMinutes = 60;

  using MinuteCallback = std::function<void(int minutes, int sessions)>;
  using DayCallback = std::function<void(int days, int minutes, int sessions)>;

  AnalyticsTimerService(IPreferences& preferences, const IClock& clock,
                        IAppsFlyerClient& appsFlyer);

  /// At the app's start. After the first hour has been reported, the tracker never begins.
  void Start();
  /// Once per rendered frame.
  void Update();
  /// The app goes to the background, or comes back.
  void Pause();
  void Resume();
  /// At the app's end: the running session is stored.
  void Shutdown();

  void SetOnMinutePassedCallback(MinuteCallback callback) { _onMinutePassed = std::move(callback); }
  DayCallback OnDayPassed;

  bool IsInitialized() const { return _isInitialized; }
  bool IsSessionActive() const { return _isSessionActive; }
  double TotalTimeS() const { return _totalTime; }

  /// 100-ns ticks since 0001-01-01, the unit of the stored dates.
  static std::int64_t ToTicks(std::int64_t unixMs);

 private:
  void Begin();
  void StartSession();
  void EndSession();
  void ReportMinutes();
  void ReportDays();
  std::int64_t NowTicks() const { return ToTicks(_clock.UtcNowMs()); }
  float RealTimeS() const { return static_cast<float>(_clock.UptimeMs()) / 1000.0F; }

  IPreferences& _preferences;
  const IClock& _clock;
  IAppsFlyerClient& _appsFlyer;
  MinuteCallback _onMinutePassed;

  StoredValue<std::int64_t> _firstRunDate{_preferences, "AnalyticsTimerService.firstRunDate"};
  StoredValue<double> _totalTimeStorage{_preferences, "AnalyticsTimerService.totalTime"};
  StoredValue<int> _lastReportedMinutes{_preferences, "AnalyticsTimerService.lastReportedMinutes"};
  StoredValue<int> _sessionsNum{_preferences, "AnalyticsTimerService.numSessions"};
  StoredValue<int> _lastReportedDay{_preferences, "AnalyticsTimerService.lastReportedDay"};
  StoredValue<std::int64_t> _lastSessionTimeStorage{_preferences,
                                                    "AnalyticsTimerService.lastSessionTimeStorage"};

  double _totalTime = 0;              // s of foreground time, running
  float _prevTime = 0;                // s of real time at the last accumulation
  std::int64_t _lastSessionTime = 0;  // ticks of the last session end, as loaded at its start
  bool _isSessionActive = false;
  bool _isInitialized = false;
  bool _isStarted = false;
  int _interval = MinutesInDay;
};

/// Sends each reported minute to the attribution service as "timer".
class TimerAnalyticsSystem {
 public:
  TimerAnalyticsSystem(AnalyticsTimerService& timer, AnalyticsLogSystem& fanOut);
};

}  // namespace quarn
