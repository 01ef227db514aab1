#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/temp_folder.h"
#include "support/test_client.h"

namespace quarn {

using Json = nlohmann::ordered_json;

/// The JSON lines of a stand-in's file; none for a missing file.
inline std::vector<Json> ReadLines(const std::filesystem::path& file) {
  std::vector<Json> lines;
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) lines.push_back(Json::parse(line));
  return lines;
}

/// The lines of `file` that are calls named `call`, such as "event".
inline std::vector<Json> Calls(const std::filesystem::path& file, std::string_view call) {
  std::vector<Json> calls;
  for (Json& line : ReadLines(file)) {
    if (line["call"] == call) calls.push_back(std::move(line));
  }
  return calls;
}

inline std::vector<std::string> EventNames(const std::filesystem::path& file) {
  std::vector<std::string> names;
  for (const Json& line : Calls(file, "event")) names.push_back(line["name"]);
  return names;
}

/// Analytics keys of a test, which must never reach the files.
inline AnalyticsKeys TestKeys() {
  return {.AmplitudeApiKey = "0123456789abcdef0123456789abcdef",
          .AppsFlyerDevKey = "DevKeyOfTheTests",
          .AppsFlyerIosAppId = "id000000001",
          .ApplicationId = "game.brindlemoor"};
}

/// Writes into `folder` as the game writes into its state folder, with the test keys. The battle
/// tutorial is skipped, so that the files hold only the events a test makes.
inline TestClientOptions WritingTo(const TempFolder& folder, TestClientOptions options = {}) {
  options.Dev.SkipBattleTutorial = true;
  auto edit = options.EditSetup;
  options.EditSetup = [edit, &folder](ClientSetup& setup) {
    setup.Folders.State = folder.Path;
    setup.AnalyticsKeys = TestKeys();
    if (edit) edit(setup);
  };
  return options;
}

/// The stand-ins' files under a state folder.
struct ServicePaths {
  std::filesystem::path Amplitude, Firebase, AppsFlyer, CrashReports;

  explicit ServicePaths(const std::filesystem::path& state)
      : Amplitude(state / "services/amplitude.jsonl"),
        Firebase(state / "services/firebase.jsonl"),
        AppsFlyer(state / "services/appsflyer.jsonl"),
        CrashReports(state / "services/crash_reports.jsonl") {}
};

}  // namespace quarn
