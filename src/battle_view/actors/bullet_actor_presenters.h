#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <QPointer>
#include <QVector3D>

#include "battle/combat/attack_landing.h"
#include "battle_view/actors/board_depth.h"
#include "battle_view/actors/bullets_objects_presenter.h"
#include "core/loop/update_system.h"

namespace quarn {

/// Where bullets start and end: the actors on the two boards, which other presenters hold.
struct BulletBoards {
  /// The position of the tower's actor on that board; none while it has no actor.
  std::function<std::optional<QVector3D>(const SpawnedTowerModel& tower, bool isEnemy)> TowerAt;
  /// The position of the mob's actor on that board; none when it has none or it has died.
  std::function<std::optional<QVector3D>(const Guid& mob, bool isEnemy)> MobAt;
  /// The point of the board's path at that fraction of its length, where a mine lies.
  std::function<QVector3D(float progress, bool isEnemy)> PathAt;
  /// The width of a cell in the actor layer's pixels: bullets fly so many cells a second.
  std::function<float()> CellPx;
  /// The own board's battle ms, by which frames glide bullets between fixed steps.
  std::function<int()> Now;
};

/// Shows attacks as bullets flying from their tower to their mobs, and lands each damage when its
/// bullet arrives. The flight runs on the game's fixed step, never on rendering: a hidden window
/// goes on landing hits, which an online opponent waits for.
class BulletActorPresenterBase : public ITowerAttackPresenter, Pinned {
 public:
  static constexpr float DefaultZPosition = BulletZ;
  static constexpr float CellsPerSecond = 15;

  BulletActorPresenterBase(const MatchContextProvider& match, const SpawnedMobRpcService& mobs,
                           BulletsObjectsPresenter& pool, const BulletBoards& boards)
      : _match(match), _mobs(mobs), _pool(pool), _boards(boards) {}

  /// Adds the flight to the fixed step, and the glide between steps to the frames.
  void Start(UpdateSystem& updates);

  void HandleAttack(const SpawnedTowerModel& tower, const ScheduledAttack& attack,
                    OnDamageArrived onArrived) override;

  /// One fixed step of every bullet in flight, the own board's first, the newest first.
  void FixedUpdate();
  /// Draws the bullets in flight between the last two steps.
  void Frame();

  int InFlight() const {
    return static_cast<int>(_spawnedPlayerActors.size() + _spawnedEnemyActors.size());
  }

 protected:
  virtual std::string_view GetBulletAddress(const SpawnedTowerModel& tower) const {
    return tower.Entity ? std::string_view(tower.Entity->BulletAddress) : std::string_view();
  }
  /// After the bullet's own damage has landed.
  virtual void OnDestinationReached(BulletActor&) {}
  /// The damages that a bullet is launched for: each, or the first alone.
  virtual bool LaunchesEach() const { return true; }
  /// At the end of each fixed step, after the flight.
  virtual void AfterFlight() {}

  /// Launches the bullet that lands damage `index` of the attack.
  void Launch(const std::shared_ptr<const SpawnedTowerModel>& tower,
              const std::shared_ptr<const ScheduledAttack>& attack, int index, bool isEnemy,
              const OnDamageArrived& onArrived);

  const MatchContextProvider& _match;
  const SpawnedMobRpcService& _mobs;
  BulletsObjectsPresenter& _pool;
  const BulletBoards& _boards;
  std::int64_t _flightMs = 0;  // fixed steps flown, in ms
  int _lastStepTime = 0;       // battle ms of the last step

 private:
  void Fly(BulletActor& bullet, bool isEnemyBoard);
  void Drop(BulletActor& bullet);

  std::vector<QPointer<BulletActor>> _spawnedPlayerActors;  // toward mobs of the own board
  std::vector<QPointer<BulletActor>> _spawnedEnemyActors;   // toward mobs of the opponent's
};

/// One bullet per damage.
class SimpleBulletActorPresenter final : public BulletActorPresenterBase {
 public:
  using BulletActorPresenterBase::BulletActorPresenterBase;
  AttackVisualType VisualType() const override { return AttackVisualType::Simple; }
};

/// One heavier bullet per damage, of the tower's extra template.
class ExtraBulletActorPresenter final : public BulletActorPresenterBase {
 public:
  using BulletActorPresenterBase::BulletActorPresenterBase;
  AttackVisualType VisualType() const override { return AttackVisualType::ExtraBullet; }

 protected:
  std::string_view GetBulletAddress(const SpawnedTowerModel& tower) const override {
    return tower.Entity ? std::string_view(tower.Entity->ExtraBulletAddress) : std::string_view();
  }
};

/// A blast where the attack starts, at the tower or at a mine's place, landing at the next step.
class InstantExplosionBulletActorPresenter final : public BulletActorPresenterBase {
 public:
  using BulletActorPresenterBase::BulletActorPresenterBase;
  AttackVisualType VisualType() const override { return AttackVisualType::InstantExplosion; }
};

/// One fireball to the first target; when it bursts, every other damage lands with it.
class FireExplosionActorPresenter final : public BulletActorPresenterBase {
 public:
  using BulletActorPresenterBase::BulletActorPresenterBase;
  AttackVisualType VisualType() const override { return AttackVisualType::FireExplosion; }

 protected:
  bool LaunchesEach() const override { return false; }
  void OnDestinationReached(BulletActor& bullet) override;
};

/// A spark to the first target; from there a flash leaps to each further one, a tenth of a second
/// apart, landing its damage as it shows.
class ElectricBulletActorPresenter final : public BulletActorPresenterBase {
 public:
  static constexpr int FlashDelayMs = 100;  // between one target and the next

  using BulletActorPresenterBase::BulletActorPresenterBase;
  AttackVisualType VisualType() const override { return AttackVisualType::ElectricityChain; }

  int WaitingFlashes() const { return static_cast<int>(_flashes.size()); }

 protected:
  bool LaunchesEach() const override { return false; }
  void OnDestinationReached(BulletActor& bullet) override;
  void AfterFlight() override;

 private:
  struct Flash {
    QPointer<BulletActor> Bullet;
    QVector3D Position;      // the target's, when the chain reached the first one
    std::int64_t DueMs = 0;  // on the flight's own clock
    int Index = 0;
    OnDamageArrived OnArrived;
  };

  void Show(Flash& flash);

  std::vector<Flash> _flashes;
};

}  // namespace quarn
