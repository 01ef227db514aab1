#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "battle/combat/effects/damage_effects.h"
#include "commands/mobs/spawned_mob_rpc_service.h"

namespace quarn {

/// Says that the damage of that index has reached its mob.
using OnDamageArrived = std::function<void(int damageIndex)>;

/// Shows one kind of attack on the board. The battle scene implements it.
class ITowerAttackPresenter {
 public:
  virtual ~ITowerAttackPresenter() = default;

  virtual AttackVisualType VisualType() const = 0;

  /// Calls `onArrived` at most once for each damage, and never for one whose mob has gone.
  virtual void HandleAttack(const SpawnedTowerModel& tower, const ScheduledAttack& attack,
                            OnDamageArrived onArrived) = 0;
};

/// Shows a damage landing: its label, a flash. The battle scene implements it.
class IHitMobHandler {
 public:
  virtual ~IHitMobHandler() = default;

  virtual void OnMobHit(const MobModel& mob, const ScheduledDamage& damage, bool isEnemy) = 0;
};

/// Hands an attack to its presenter, and tells the hit handlers as each damage lands.
class AttackHandleSystem {
 public:
  explicit AttackHandleSystem(const SpawnedMobRpcService& mobs) : _mobs(mobs) {}

  void AddPresenter(ITowerAttackPresenter& presenter) { _presenters.push_back(&presenter); }
  void AddHitHandler(IHitMobHandler& handler) { _hitHandlers.push_back(&handler); }

  /// Calls `onArrived` with each damage as it reaches its mob. Without a presenter for its look,
  /// every damage lands at once, in order, before this returns; only a presenter, which may call
  /// back after the attack has left its list, needs `onArrived` kept, and gets a copy.
  template <std::invocable<const ScheduledDamage&> Arrived>
  void HandleAttack(const SpawnedTowerModel& tower, const ScheduledAttack& attack, bool isEnemy,
                    const Arrived& onArrived) {
    if (ITowerAttackPresenter* presenter = PresenterFor(attack.VisualType))
      return Show(*presenter, tower, attack, isEnemy, onArrived);
    for (const ScheduledDamage& damage : attack.Damages) {
      onArrived(damage);
      ReportArrival(damage, isEnemy);
    }
  }

 private:
  ITowerAttackPresenter* PresenterFor(AttackVisualType look) const;
  void Show(ITowerAttackPresenter& presenter, const SpawnedTowerModel& tower,
            const ScheduledAttack& attack, bool isEnemy,
            std::function<void(const ScheduledDamage&)> onArrived);
  void ReportArrival(const ScheduledDamage& damage, bool isEnemy);

  const SpawnedMobRpcService& _mobs;
  std::vector<ITowerAttackPresenter*> _presenters;  // the first of a look shows it
  std::vector<IHitMobHandler*> _hitHandlers;
};

/// Turns the attacks that have fallen due into their sights and their hits.
class HitMobSystem {
 public:
  HitMobSystem(const MatchContextProvider& match, const ITimeProvider& time,
               InvokeCommandSystem& invoker, GuidSource& guids, AttackHandleSystem& handler,
               const DamageEffectsSystem& effects)
      : _match(match),
        _time(time),
        _invoker(invoker),
        _guids(guids),
        _handler(handler),
        _effects(effects) {}

  /// Dropped when its tower stands on no board any more.
  void HitMobs(const ScheduledAttack& attack);

  /// Whether this device sends the hits of the board's towers: those of its own player, of its
  /// bot, and all of them offline. Another device sending them too would count every hit twice.
  bool Simulates(const BattleContext& board) const;

 private:
  void Land(const std::shared_ptr<SpawnedTowerModel>& tower, const Guid& boardPlayer,
            const ScheduledDamage& damage);

  const MatchContextProvider& _match;
  const ITimeProvider& _time;
  InvokeCommandSystem& _invoker;
  GuidSource& _guids;
  AttackHandleSystem& _handler;
  const DamageEffectsSystem& _effects;
};

}  // namespace quarn
