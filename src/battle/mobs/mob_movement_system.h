#pragma once

#include <span>

#include "battle/mobs/hit_player_system.h"
#include "commands/mobs/mob_movement_rpc_service.h"
#include "net/channels/photon_command_system.h"

namespace quarn {

/// What the battle scene shows of one board's mobs. The scene stands above this floor.
class IMobPresenter {
 public:
  virtual ~IMobPresenter() = default;

  /// Shows the opponent's board rather than the local player's.
  virtual bool IsEnemy() const = 0;
  /// Unless the mob's actor is busy.
  virtual void MoveMob(const MobModel& mob, PathCell cell) = 0;
  /// Plays the mob's death.
  virtual void HideMob(const MobModel& mob) = 0;
};

/// Places each living mob on its board, and takes those that reach the path's end out of play,
/// reporting them as hits on their player. Without presenters it runs headless, as the
/// simulation of a bot against a bot does.
///
/// The host reports a leak only once it has heard every device up to the moment the mob reached
/// the end: a hit that could have stopped it may still be on its way, and the slower link must
/// not lose the battle for it.
class MobMovementSystem {
 public:
  MobMovementSystem(std::span<IMobPresenter* const> presenters, const MatchContextProvider& match,
                    const MobMovementRpcService& movement, const ITimeProvider& time,
                    HitPlayerSystem& hits, const PhotonCommandSystem& channel)
      : _presenters(presenters.begin(), presenters.end()),
        _match(match),
        _movement(movement),
        _time(time),
        _hits(hits),
        _channel(channel) {}

  /// A battle scene made after the battle floor shows its boards from the next step on.
  void AddPresenter(IMobPresenter& presenter) { _presenters.push_back(&presenter); }

  void FixedUpdate() { _presenters.empty() ? HeadlessStep() : PresenterStep(); }

 private:
  void PresenterStep();
  void CheckBoard(IMobPresenter& presenter, bool isHost);
  void HeadlessStep();
  /// Whether this step walks the boards last to first.
  bool IsWalkedBackwards() const;

  /// Whether the mob stands on the last cell of the board's path.
  bool IsAtEnd(const BattleContext& board, const MobModel& mob, PathCell& cell) const;
  /// On the host: reports the mob's leak once it is due and not yet reported: once every device is
  /// heard up to the moment the mob reached the end, unless the boss's sweep came first.
  void ReportWhenDue(BattleContext& board, const MobModel& mob);

  std::vector<IMobPresenter*> _presenters;
  const MatchContextProvider& _match;
  const MobMovementRpcService& _movement;
  const ITimeProvider& _time;
  HitPlayerSystem& _hits;
  const PhotonCommandSystem& _channel;
};

}  // namespace quarn
