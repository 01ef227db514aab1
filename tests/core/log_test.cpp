/*
 * Follows log lines from the static front through the log system to the console and the crash
 * reporter, and checks how developer settings are read from text. Both kinds of output are
 * collected in lists, so that order and count can be compared.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "core/log/dev_settings.h"
#include "core/log/log_system.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct CrashReporter : ICrashReporter {
  void AddLog(std::string_view message) override { Lines.emplace_back(message); }
  void ReportNonFatal(std::string_view message) override {
    // Throws before storing, so the refused message never appears among the reports.
    if (message == "too heavy") throw std::runtime_error("refused");
    Reports.emplace_back(message);
  }

  std::vector<std::string> Lines;
  std::vector<std::string> Reports;
};

TEST(LogSystem, TellsTheConsoleAndTheCrashReporterEvenOfItsOwnFailure) {
  LogCapture console;
  CrashReporter reporter;
  LogSystem log(console, reporter);
  Log::Init(&log);
  // Null is ignored: the lines below still reach the system set just before.
  Log::Init(nullptr);

  Log::Info("wave {}", 3);
  Log::Error("no map");
  Log::Error("too heavy");

  EXPECT_THAT(console.Infos, ElementsAre("wave 3"));
  EXPECT_THAT(reporter.Lines, ElementsAre("wave 3"));
  // The console hears "too heavy" before the reporter refuses it, then the reason for the refusal,
  // which the reporter accepts as a report of its own.
  EXPECT_THAT(console.Errors, ElementsAre("no map", "too heavy", "error log exc:refused"));
  EXPECT_THAT(reporter.Reports, ElementsAre("no map", "refused"));
}

TEST(DevSettings, AreSetByNameAndRefuseWhatTheyDoNotKnow) {
  LogCapture log;
  // A bare name switches a flag on, and the later of two values wins, so OpenAllTowers ends up
  // false.
  EXPECT_EQ(ParseDevSettings({"OfflineMode", "AdditionalHardMoney=500", "OpenAllTowers=true",
                              "OpenAllTowers=false", "LogCommandsWithDetails"}),
            (DevSettings{
                .OfflineMode = true, .LogCommandsWithDetails = true, .AdditionalHardMoney = 500}));
  EXPECT_THAT(log.Infos, ElementsAre(StartsWith("[DevSettings] ")));

  // In turn: no name, an unknown one, a flag that is neither true nor false, a missing number, one
  // with a letter behind it, and one too large for an int.
  for (const char* text : {"", "Offline", "OfflineMode=no", "AdditionalHardMoney",
                           "AdditionalHardMoney=5x", "AdditionalHardMoney=99999999999"}) {
    EXPECT_THROW(ParseDevSettings({text}), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace quarn
