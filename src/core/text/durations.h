#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace quarn {

/// What follows each number of a short duration.
struct DurationLetters {
  std::string_view D = "d";
  std::string_view H = "h";
  std::string_view M = "m";
  std::string_view S = "s";
};

/// "01:05"; never negative, and minutes don't wrap into hours.
std::string TimeToStringFromMs(int millis);

/// The largest unit, and the next unless it is zero: "1d 1h", "1h", "5m 10s". Never below "0s".
std::string ToShortPositiveDuration(std::chrono::seconds time, const DurationLetters& letters = {});

/// A short duration that, without seconds, is never below "1m".
std::string GetTimeLeft(int seconds, bool withSeconds, const DurationLetters& letters = {});

}  // namespace quarn
