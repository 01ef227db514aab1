/*
 * Folds the match context and then its boards, disabled ones included, into one order-sensitive
 * digest.
 */
#include "battle/simulation/state_hash.h"

namespace quarn {

std::uint64_t HashBattleState(const MatchContextProvider& match) {
  StateHasher hasher;
  hasher.Add(match.GetContext());
  for (const BattleContext* board : match.GetBattleContexts(/*withDisabled=*/true)) {
    hasher.Add(*board);
  }
  return hasher.Digest();
}

}  // namespace quarn
