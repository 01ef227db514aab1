#include "monkey.h"

#include <cstdlib>
#include <string>

#include <gmock/gmock.h>

#include "environment.h"
#include "support/temp_folder.h"

namespace quarn {
namespace {

/// A few seeds for three minutes of game time each, or, with MONKEY_SEEDS and MONKEY_MINUTES (of
/// game time per seed) set, as long a run as asked for; MONKEY_FIRST_SEED picks where the seeds
/// start.
TEST(Monkey, RandomTapsDragsTypingLostLinksAndRestartsLeaveTheGameWholeAndTheMenuReachable) {
  const std::int64_t first = FromEnvironment("MONKEY_FIRST_SEED", 1);
  const std::int64_t seeds = FromEnvironment("MONKEY_SEEDS", 3);
  const std::int64_t minutes = FromEnvironment("MONKEY_MINUTES", 3);
  for (std::int64_t seed = first; seed < first + seeds && !HasFailure(); ++seed) {
    const TempFolder data;
    Monkey monkey({.Seed = static_cast<std::uint64_t>(seed), .GameMs = minutes * 60'000},
                  data.Path);
    const MonkeyTally tally = monkey.Run();
    RecordProperty("seed" + std::to_string(seed), tally.ToString());
    std::printf("seed %lld: %s\n", static_cast<long long>(seed), tally.ToString().c_str());
  }
}

}  // namespace
}  // namespace quarn
