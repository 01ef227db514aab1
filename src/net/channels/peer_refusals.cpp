/*
 * Holds one allowance per sender that each refusal lowers by one and passing time refills, so a
 * burst and a steady stream are judged by the same number. The two lookups add no entry, so asking
 * about an unknown sender leaves the map as it was.
 */
#include "net/channels/peer_refusals.h"

#include <algorithm>

#include "core/log/log.h"

namespace quarn {

bool PeerRefusals::Count(const Guid& sender, std::string_view what, std::int64_t nowMs) {
  const auto [found, isNew] = _peers.try_emplace(sender);
  Peer& peer = found->second;
  if (isNew) peer.SinceMs = nowMs;
  peer.Allowance =
      std::min(Burst, peer.Allowance + static_cast<double>(nowMs - peer.SinceMs) / ForgivenEveryMs);
  peer.SinceMs = nowMs;
  peer.Allowance -= 1;
  ++peer.Refused;
  // A peer's records are its own fault, not this device's: they go to the log, never further.
  if (peer.Refused <= LoggedPerPeer) {
    Log::Info("[Rooms] Refused a record of {}: {}", sender.ToString(), what);
    if (peer.Refused == LoggedPerPeer)
      Log::Info("[Rooms] Further refused records of {} are only counted", sender.ToString());
  }
  // Fifty refusals at one moment bring the allowance to 0; the 51st makes it -1. Refilling later
  // doesn't undo this, only Clear does.
  if (peer.Allowance < 0 && !peer.IsGivenUp) {
    peer.IsGivenUp = true;
    Log::Info("[Rooms] {} sent {} records that were refused; it is given up", sender.ToString(),
              peer.Refused);
  }
  return peer.IsGivenUp;
}

bool PeerRefusals::IsGivenUp(const Guid& sender) const {
  const auto found = _peers.find(sender);
  return found != _peers.end() && found->second.IsGivenUp;
}

int PeerRefusals::Refused(const Guid& sender) const {
  const auto found = _peers.find(sender);
  return found == _peers.end() ? 0 : found->second.Refused;
}

}  // namespace quarn
