#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "core/random/guid.h"

namespace quarn {

/// The records of other players that this device refused, counted per sender. A few are logged;
/// a sender whose refusals come faster than a fair device's ever do is given up.
class PeerRefusals {
 public:
  static constexpr int LoggedPerPeer = 5;
  // Refusals one sender may run up at once; one more is forgiven each `ForgivenEveryMs`.
  static constexpr double Burst = 50;
  static constexpr std::int64_t ForgivenEveryMs = 1000;

  /// Counts one refusal at `nowMs` (a steady clock), logging it while the sender's are few. True
  /// once the sender has passed its allowance: from then on it is given up.
  bool Count(const Guid& sender, std::string_view what, std::int64_t nowMs);

  bool IsGivenUp(const Guid& sender) const;
  int Refused(const Guid& sender) const;

  /// A new battle judges its players afresh.
  void Clear() { _peers.clear(); }

 private:
  struct Peer {
    int Refused = 0;
    double Allowance = Burst;
    std::int64_t SinceMs = 0;
    bool IsGivenUp = false;
  };
  std::unordered_map<Guid, Peer> _peers;
};

}  // namespace quarn
