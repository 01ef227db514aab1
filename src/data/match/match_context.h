#pragma once

#include <memory>
#include <vector>

#include "core/streams/stream.h"
#include "data/match/battle_context.h"

namespace quarn {

enum class BattleStatus { None, Waiting, InBattle, Reconnect, Finished, Closed, Pause };

enum class BattlePhase { None, MobWaves, Boss };

/// What the participants of a battle share.
struct MatchContext {
  ReactiveProperty<BattleStatus> Status{BattleStatus::None};
  BattlePhase Phase{};
  const MobEntity* NextBoss = nullptr;
  quarn::BattleType BattleType{};  // stays until the next join
  int CurrentWaveSegment = 0;
  // Battle ms at which the segment's boss sweeps its waves' mobs away; IntMax where the boss waits
  // for the last of them instead (co-op).
  int SweepTime = IntMax;
  Guid Winner;           // empty while undecided
  bool Offline = false;  // commands run on this device at once, without the room

  QUARN_FIELDS(Status, Phase, NextBoss, BattleType, CurrentWaveSegment, SweepTime, Winner, Offline)

  bool Is(BattleStatus status) const { return Status.Value() == status; }

  /// Started and not yet finished, whether running or paused.
  bool IsUnderWay() const {
    return Is(BattleStatus::InBattle) || Is(BattleStatus::Pause) || Is(BattleStatus::Reconnect);
  }

  /// Holds while reconnecting too: a returning device catches up on what the other ran in battle.
  bool HasMobsAfoot() const { return Is(BattleStatus::InBattle) || Is(BattleStatus::Reconnect); }
};

/// A mob and the board that lists it; both null when there is none.
struct LocatedMob {
  BattleContext* Board = nullptr;
  MobModel* Mob = nullptr;
};

/// Owns the one match that the device takes part in, and finds its participants.
///
/// Lookups skip disabled contexts and give null for none. A context stays readable, detached, until
/// the next match has been cleared too, so a command may clear the match under its caller's feet.
/// Anything that lasts longer than a frame keeps a `Guid` instead.
class MatchContextProvider : Pinned {
 public:
  /// `localPlayerId` is the profile's own member, and follows it when the profile is replaced.
  explicit MatchContextProvider(const Guid& localPlayerId) : _localPlayerId(localPlayerId) {}

  MatchContext& GetContext() { return _match; }
  const MatchContext& GetContext() const { return _match; }

  const Guid& LocalPlayerId() const { return _localPlayerId; }

  BattleContext* GetBattleContext(const Guid& playerId) const;
  BattleContext* GetEnemyBattleContext(const Guid& playerId) const;
  BattleContext* GetBattleContext(const Guid& playerId, bool isEnemy) const;

  // The same, as the local player sees them.
  BattleContext* GetOwnContext() const { return GetBattleContext(_localPlayerId); }
  BattleContext* GetEnemyContext() const { return GetEnemyBattleContext(_localPlayerId); }
  BattleContext* GetSide(bool isEnemy) const { return GetBattleContext(_localPlayerId, isEnemy); }
  bool IsEnemy(const BattleContext& context) const { return context.PlayerId != _localPlayerId; }

  BattleContext* FindContextByTower(const Guid& towerGuid) const;
  BattleContext* FindContextByMob(const Guid& mobGuid) const { return LocateMob(mobGuid).Board; }
  LocatedMob LocateMob(const Guid& mobGuid) const;

  /// A snapshot, in the order of registration.
  std::vector<BattleContext*> GetBattleContexts(bool withDisabled = false) const;
  int GetContextsAmount() const;

  /// Whether `matches` holds for some board, asked of each in the order of registration until one
  /// does. The simulator asks on every step, so no snapshot is made: `matches` must neither join
  /// nor drop a board (one that may walks `GetBattleContexts`).
  template <class Predicate>
  bool AnyBoard(Predicate matches) const {
    return FindEnabled([&](BattleContext& board) { return matches(board); }) != nullptr;
  }

  /// Calls `visit` with each board in the order of registration, as `AnyBoard` walks them.
  template <class Visit>
  void ForEachBoard(Visit visit) const {
    (void)AnyBoard([&](BattleContext& board) {
      visit(board);
      return false;
    });
  }

  /// Empty when the player has no opponent.
  Guid GetEnemyId(const Guid& playerId) const;

  /// Throws `std::invalid_argument` when the player is registered already.
  BattleContext& RegisterBattleContext(std::unique_ptr<BattleContext> context);

  /// Closes the match and drops its participants.
  void Clear();
  void ClearDisabled();

 private:
  using Contexts = std::vector<std::unique_ptr<BattleContext>>;

  template <class Predicate>
  BattleContext* FindEnabled(Predicate matches) const {
    for (const auto& context : _contexts) {
      if (!context->Disabled && matches(*context)) return context.get();
    }
    return nullptr;
  }

  const Guid& _localPlayerId;
  MatchContext _match;
  Contexts _contexts;
  Contexts _detached;
};

}  // namespace quarn
