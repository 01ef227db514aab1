/*
 * Writes durations as short texts, with negative times taken as zero and fractions of the smallest
 * unit dropped. GetTimeLeft only sets a floor and leaves the wording to ToShortPositiveDuration.
 */
#include "core/text/durations.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

namespace quarn {
namespace {

std::string TwoUnits(std::int64_t large, std::string_view largeLetter, std::int64_t small,
                     std::string_view smallLetter) {
  return small == 0 ? fmt::format("{}{}", large, largeLetter)
                    : fmt::format("{}{} {}{}", large, largeLetter, small, smallLetter);
}

}  // namespace

std::string TimeToStringFromMs(int millis) {
  // 65999 ms is 65 s, which reads "01:05".
  const int seconds = std::max(millis, 0) / 1000;
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string ToShortPositiveDuration(std::chrono::seconds time, const DurationLetters& letters) {
  const std::int64_t seconds = std::max<std::int64_t>(time.count(), 0);
  // These are totals, not remainders: 90000 s is 1500 minutes, 25 hours and 1 day, and 25 % 24
  // makes it "1d 1h".
  const std::int64_t minutes = seconds / 60;
  const std::int64_t hours = minutes / 60;
  const std::int64_t days = hours / 24;

  // Only the next unit down is looked at, so a day and five minutes is "1d".
  if (days > 0) return TwoUnits(days, letters.D, hours % 24, letters.H);
  if (hours > 0) return TwoUnits(hours, letters.H, minutes % 60, letters.M);
  if (minutes > 0) return TwoUnits(minutes, letters.M, seconds % 60, letters.S);
  return fmt::format("{}{}", seconds, letters.S);
}

std::string GetTimeLeft(int seconds, bool withSeconds, const DurationLetters& letters) {
  const std::chrono::seconds time(withSeconds ? seconds : std::max(seconds, 60));
  return ToShortPositiveDuration(time, letters);
}

}  // namespace quarn
