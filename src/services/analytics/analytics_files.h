#pragma once

#include <filesystem>

#include "services/analytics/json_lines_file.h"

namespace quarn {

/// The files of the outside services' stand-ins, in the state folder. With no folder, nothing is
/// written. Each file rolls over at `limitBytes`, so the whole set stays under 10 × that.
struct ServiceFiles : Pinned {
  explicit ServiceFiles(const std::filesystem::path& stateFolder,
                        std::uintmax_t limitBytes = JsonLinesFile::DefaultLimitBytes)
      : Amplitude(In(stateFolder, "amplitude.jsonl"), limitBytes),
        Firebase(In(stateFolder, "firebase.jsonl"), limitBytes),
        AppsFlyer(In(stateFolder, "appsflyer.jsonl"), limitBytes),
        Facebook(In(stateFolder, "facebook.jsonl"), limitBytes),
        CrashReports(In(stateFolder, "crash_reports.jsonl"), limitBytes) {}

  JsonLinesFile Amplitude;
  JsonLinesFile Firebase;
  JsonLinesFile AppsFlyer;
  JsonLinesFile Facebook;
  JsonLinesFile CrashReports;

 private:
  static std::filesystem::path In(const std::filesystem::path& folder, const char* name) {
    return folder.empty() ? folder : folder / "services" / name;
  }
};

}  // namespace quarn
