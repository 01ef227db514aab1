#pragma once

namespace quarn {

/// A developer's switches on the room service's link, for the developers' panel.
class INetworkSimulation {
 public:
  virtual ~INetworkSimulation() = default;

  /// The client drops all its traffic (or, with false, lets it pass again), as if its link had
  /// gone.
  virtual void SimulateConnectionLoss(bool isEnabled) = 0;
  /// Leaves the room for good at once, without telling the matchmaking: the battle learns of it
  /// only as the room goes on without this seat.
  virtual void QuitRoom() = 0;
};

}  // namespace quarn
