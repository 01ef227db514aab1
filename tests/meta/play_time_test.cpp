#include <gmock/gmock.h>

#include "meta/analytics_support.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A device whose preferences outlive its clients, so that the game can be started again on it.
struct PlayTime : testing::Test {
  TempFolder Folder;
  MemoryPreferences Preferences;
  std::unique_ptr<TestClient> Client = Launch();

  std::unique_ptr<TestClient> Launch(std::int64_t utcNowMs = 1'700'000'000'000) {
    TestClientOptions options = WritingTo(Folder);
    options.UtcNowMs = utcNowMs;
    options.Preferences = &Preferences;
    return std::make_unique<TestClient>(options);
  }

  /// One rendered frame, `ms` after the last; only the tracker runs.
  void Frame(std::int64_t ms) {
    Client->Clock.Advance(ms);
    Client->Meta.PlayTime.Update();
  }

  /// The minutes that the attribution service was told, each as often as it was told.
  std::vector<std::string> TimerMinutes() {
    std::vector<std::string> minutes;
    for (const Json& line : Calls(ServicePaths(Folder.Path).AppsFlyer, "event")) {
      if (line["name"] == "timer") minutes.push_back(line["values"]["time"]);
    }
    return minutes;
  }

  int Stored(const char* key) { return std::stoi(Preferences.Get(key).value_or("-1")); }
};

TEST_F(PlayTime, ReportsEachWholeMinuteOfTheFirstHourTwice) {
  Frame(59'999);
  EXPECT_THAT(TimerMinutes(), IsEmpty());
  Frame(1);
  EXPECT_THAT(TimerMinutes(), ElementsAre("1", "1"));  // through the fan-out, then directly
  for (int second = 0; second < 62 * 60; ++second) Frame(1000);
  const auto minutes = TimerMinutes();
  ASSERT_EQ(minutes.size(), 59u * 2);
  EXPECT_EQ(minutes.back(), "59");
  EXPECT_EQ(Stored("AnalyticsTimerService.lastReportedMinutes"), 59);
}

TEST_F(PlayTime, AFrameOverTwoBoundariesReportsOnlyWhereItLands) {
  Frame(150'000);
  Frame(10'000);
  EXPECT_THAT(TimerMinutes(), ElementsAre("2", "2"));
}

TEST_F(PlayTime, TimeInTheBackgroundDoesNotCount) {
  Frame(30'000);
  Client->Suspend();
  Frame(std::int64_t{10} * 60'000);
  Client->Resume();
  EXPECT_THAT(TimerMinutes(), IsEmpty());
  Frame(29'000);
  EXPECT_THAT(TimerMinutes(), IsEmpty());
  Frame(1'000);
  EXPECT_THAT(TimerMinutes(), ElementsAre("1", "1"));
}

TEST_F(PlayTime, AnAbsenceOfFiveWholeMinutesCountsASession) {
  EXPECT_EQ(Stored("AnalyticsTimerService.numSessions"), 1);  // the first run
  for (const auto& [absenceMs, sessions] :
       {std::pair{4 * 60'000 + 59'000, 1}, std::pair{5 * 60'000, 2}}) {
    Client->Suspend();
    Frame(absenceMs);
    Client->Resume();
    EXPECT_EQ(Stored("AnalyticsTimerService.numSessions"), sessions) << absenceMs;
  }
}

TEST_F(PlayTime, SurvivesARestartButNotAKill) {
  Frame(90'000);
  const std::int64_t later = Client->Clock.UtcNowMs() + 60'000;
  Client.reset();  // quits: the session is stored
  EXPECT_EQ(Preferences.Get("AnalyticsTimerService.totalTime"), "90");

  Client = Launch(later);
  EXPECT_EQ(Stored("AnalyticsTimerService.numSessions"), 1);  // back within five minutes
  Frame(29'000);
  EXPECT_THAT(TimerMinutes(), ElementsAre("1", "1"));
  Frame(1'000);
  EXPECT_THAT(TimerMinutes(), ElementsAre("1", "1", "2", "2"));

  // Killed unasked: what it played since its last pause is gone.
  Frame(60'000);
  const MemoryPreferences saved = Preferences;
  Client.reset();
  Preferences = saved;
  Client = Launch(later + std::int64_t{10} * 60'000);
  EXPECT_DOUBLE_EQ(Client->Meta.PlayTime.TotalTimeS(), 90);
}

TEST_F(PlayTime, NeverBeginsOnceTheHourIsReported) {
  Client.reset();
  Preferences.Set("AnalyticsTimerService.lastReportedMinutes", "60");
  Client = Launch();
  EXPECT_FALSE(Client->Meta.PlayTime.IsInitialized());
  Frame(120'000);
  EXPECT_THAT(TimerMinutes(), IsEmpty());
}

TEST_F(PlayTime, UnreadableTextsCountAsZeroAndAClockSetBackReportsNoDay) {
  Client.reset();
  Preferences.Set("AnalyticsTimerService.totalTime", "not a number");
  Preferences.Set("AnalyticsTimerService.lastSessionTimeStorage", "");
  int days = 0;
  Client = Launch(1'600'000'000'000);  // before the first run
  Client->Meta.PlayTime.OnDayPassed = [&](int, int, int) { ++days; };
  EXPECT_DOUBLE_EQ(Client->Meta.PlayTime.TotalTimeS(), 0);
  Client->Suspend();
  Frame(std::int64_t{10} * 60'000);
  Client->Resume();
  EXPECT_EQ(days, 0);
  EXPECT_EQ(Stored("AnalyticsTimerService.lastReportedDay"), -1);  // never written
}

}  // namespace
}  // namespace quarn
