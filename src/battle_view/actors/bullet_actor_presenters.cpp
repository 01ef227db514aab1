/*
 * Turns each attack into bullets and reports each damage to the attack's callback when its bullet
 * arrives. HandleAttack launches them from the pool into one of two lists, chosen by the board of
 * the target mob. Each fixed step then moves them, lands those in reach and lets the subclass add
 * its own hits, while frames only redraw positions between the last two steps. The electric chain
 * keeps a further queue of timed flashes, worked off at the end of the step.
 */
#include "battle_view/actors/bullet_actor_presenters.h"

#include <algorithm>

namespace quarn {

void BulletActorPresenterBase::Start(UpdateSystem& updates) {
  updates.AddFixed([this] { FixedUpdate(); });
  updates.Add([this] { Frame(); });
}

void BulletActorPresenterBase::Frame() {
  if (_spawnedPlayerActors.empty() && _spawnedEnemyActors.empty()) return;
  // The part of a step that has passed since the last one: halfway to the next step gives 0.5,
  // which draws the bullet midway between FlightFrom and FlightTo. Without a clock, bullets are
  // drawn where the last step left them.
  const float share =
      _boards.Now ? static_cast<float>(_boards.Now() - _lastStepTime) / FixedStepMs : 1.0f;
  for (const auto* list : {&_spawnedPlayerActors, &_spawnedEnemyActors}) {
    for (const QPointer<BulletActor>& bullet : *list) {
      if (bullet) bullet->Glide(share);
    }
  }
}

void BulletActorPresenterBase::HandleAttack(const SpawnedTowerModel& tower,
                                            const ScheduledAttack& attack,
                                            OnDamageArrived onArrived) {
  const BattleContext* board = _match.FindContextByTower(tower.Guid);
  const bool isEnemy = board && _match.IsEnemy(*board);
  // Copies: the tower and the attack may leave their lists before the bullets arrive.
  auto shared = std::make_shared<const SpawnedTowerModel>(tower);
  auto sharedAttack = std::make_shared<const ScheduledAttack>(attack);
  // An attack with no damages launches nothing either way, as min(1, 0) is 0.
  const int launched = LaunchesEach() ? Count(attack.Damages) : std::min(1, Count(attack.Damages));
  for (int index = 0; index < launched; ++index)
    Launch(shared, sharedAttack, index, isEnemy, onArrived);
}

void BulletActorPresenterBase::Launch(const std::shared_ptr<const SpawnedTowerModel>& tower,
                                      const std::shared_ptr<const ScheduledAttack>& attack,
                                      int index, bool isEnemy, const OnDamageArrived& onArrived) {
  const ScheduledDamage* damage = ElementAt(attack->Damages, index);
  if (!damage) return;
  // The mob's side is kept apart from the tower's: isEnemy finds where the bullet starts, while
  // target.IsEnemy decides which board is searched for the mob during the flight.
  const SpawnedMobRpcService::SidedMob target = _mobs.GetSpawnedMobWithEnemyFlag(damage->Mob);
  if (!target.Mob) return;
  const std::string_view address = GetBulletAddress(*tower);
  if (address.empty()) return;

  auto prepare = [this, tower, attack, index, isEnemy, onArrived, mob = damage->Mob,
                  amount = damage->Damage, isEnemyMob = target.IsEnemy](BulletActor& bullet) {
    const std::optional<QVector3D> from = _boards.TowerAt(*tower, isEnemy);
    // Returning before Activate leaves the bullet unmarked, so it stays free in the pool.
    if (!from) return;  // its tower has no actor: the damage is lost with the bullet
    const QVector3D start = attack->AdditionalProgress > 0
                                ? _boards.PathAt(attack->AdditionalProgress, isEnemy)
                                : *from;
    bullet.Target = mob;
    bullet.Source = tower;
    bullet.Damage = amount;
    // Placed before it is shown, and with both flight points set, so that a reused bullet does not
    // glide in from where it last landed.
    bullet.Place({start.x(), start.y(), DefaultZPosition});
    bullet.DestinationCallback = onArrived;
    bullet.MobIndex = index;
    bullet.Attack = attack;
    bullet.IsEnemyMob = isEnemyMob;
    bullet.Activate();
    (isEnemyMob ? _spawnedEnemyActors : _spawnedPlayerActors).emplace_back(&bullet);
  };
  if (BulletActor* free = _pool.GetActorFromPull(address)) {
    prepare(*free);
  } else {
    _pool.LoadActor(address, prepare, 1);
  }
}

void BulletActorPresenterBase::FixedUpdate() {
  // Counts steps rather than reading the battle clock; flashes are scheduled and released on this
  // same count.
  _flightMs += FixedStepMs;
  if (_boards.Now) _lastStepTime = _boards.Now();
  for (const bool isEnemyBoard : {false, true}) {
    // A snapshot: a landing hit may end the battle, and bullets leave their list as they arrive.
    const std::vector<QPointer<BulletActor>> flying =
        isEnemyBoard ? _spawnedEnemyActors : _spawnedPlayerActors;
    for (int i = static_cast<int>(flying.size()) - 1; i >= 0; --i) {
      if (BulletActor* bullet = flying[i]) Fly(*bullet, isEnemyBoard);
    }
  }
  const auto gone = [](const QPointer<BulletActor>& bullet) { return bullet.isNull(); };
  // Bullets destroyed along with their screen leave null pointers, which are swept once both
  // boards have flown.
  std::erase_if(_spawnedPlayerActors, gone);
  std::erase_if(_spawnedEnemyActors, gone);
  AfterFlight();
}

void BulletActorPresenterBase::Fly(BulletActor& bullet, bool isEnemyBoard) {
  const std::optional<QVector3D> mob = _boards.MobAt(bullet.Target, isEnemyBoard);
  if (!mob) {
    Drop(bullet);  // its mob has died or gone: nothing lands
    return;
  }
  // The flight goes on from the last step's end, not from the item's position, which frames move
  // between the two steps.
  const QVector3D position = bullet.FlightTo;
  const QVector3D flat(mob->x() - position.x(), mob->y() - position.y(), 0);
  // Pixels flown in one step. If a step were 20 ms and a cell 60 pixels wide, this would be 0.02 *
  // 15 * 60 = 18. Without CellPx a cell counts as one pixel.
  const float stepLength = static_cast<float>(FixedStepMs) / 1000 * CellsPerSecond *
                           (_boards.CellPx ? _boards.CellPx() : 1);
  // With a step of 18 pixels, a mob 17 away is hit now, while one exactly 18 away is first flown
  // onto. An instant explosion arrives at its first step whatever the distance.
  const bool arrives = VisualType() == AttackVisualType::InstantExplosion || flat.isNull() ||
                       stepLength > flat.length();
  if (!arrives) {
    const QVector3D step = flat.normalized() * stepLength;
    const QVector3D next = position + step;
    bullet.FlightFrom = position;
    bullet.FlightTo = {next.x(), next.y(), DefaultZPosition};
    bullet.LookAt({mob->x(), mob->y(), DefaultZPosition});
    return;
  }
  bullet.Place(position);  // it bursts where the flight has it
  // Landing the hit may destroy the bullet, for instance by ending the battle, so it is touched
  // again only if the guard still holds it.
  const QPointer<BulletActor> guard(&bullet);
  if (bullet.DestinationCallback) bullet.DestinationCallback(bullet.MobIndex);
  if (!guard) return;
  Drop(bullet);
  OnDestinationReached(bullet);
}

void BulletActorPresenterBase::Drop(BulletActor& bullet) {
  // The bullet leaves the flight at once but stays in use until its burst ends, so its fields can
  // still be read by OnDestinationReached.
  bullet.Deactivate();
  for (auto* list : {&_spawnedPlayerActors, &_spawnedEnemyActors})
    std::erase_if(*list, [&](const QPointer<BulletActor>& flying) { return flying == &bullet; });
}

void FireExplosionActorPresenter::OnDestinationReached(BulletActor& bullet) {
  if (!bullet.Attack || !bullet.DestinationCallback) return;
  // The blast takes every other target with the first, wherever they stand.
  const OnDamageArrived onArrived = bullet.DestinationCallback;
  // Callback and count are both taken before the loop, since a landing hit may take the bullet
  // away. Index 0 has already landed in Fly.
  const int count = Count(bullet.Attack->Damages);
  for (int index = 1; index < count; ++index) onArrived(index);
}

void ElectricBulletActorPresenter::OnDestinationReached(BulletActor& bullet) {
  if (!bullet.Attack || !bullet.Source) return;
  const std::shared_ptr<const ScheduledAttack> attack = bullet.Attack;
  const std::shared_ptr<const SpawnedTowerModel> tower = bullet.Source;
  const OnDamageArrived onArrived = bullet.DestinationCallback;
  const bool isEnemyMob = bullet.IsEnemyMob;
  const std::string_view address = GetBulletAddress(*tower);
  for (int index = 1; index < Count(attack->Damages); ++index) {
    const std::optional<QVector3D> at = _boards.MobAt(attack->Damages[index].Mob, isEnemyMob);
    if (!at) continue;  // that target has gone: its damage is lost
    // The delay follows the damage's index, not the number of flashes queued: from 2000 ms, index
    // 1 is due at 2100 and index 3 at 2300, even if the target of index 2 has gone.
    Flash flash{.Position = *at,
                .DueMs = _flightMs + static_cast<std::int64_t>(index) * FlashDelayMs,
                .Index = index,
                .OnArrived = onArrived};
    // Marking the spark in use keeps the pool from handing it out again for the next target of
    // this chain.
    auto reserve = [&](BulletActor& spark) {
      spark.IsUsing = true;  // reserved from now, though it shows only when due
      spark.Source = tower;
      spark.Attack = attack;
      flash.Bullet = &spark;
    };
    if (BulletActor* free = _pool.GetActorFromPull(address)) {
      reserve(*free);
    } else {
      // reserve writes into this pass's local flash, which works because LoadActor calls it before
      // returning. If no copy can be made, the flash keeps a null bullet and its hit still lands.
      _pool.LoadActor(address, reserve, 1);
    }
    _flashes.push_back(std::move(flash));
  }
}

void ElectricBulletActorPresenter::AfterFlight() {
  // By index: a landing hit may start another chain.
  for (std::size_t i = 0; i < _flashes.size();) {
    if (_flashes[i].DueMs > _flightMs) {
      ++i;
      continue;
    }
    // Taken out of the list before its hit lands, because the hit may add flashes and move the
    // vector's storage. The index stays, as the next flash has slid into its place.
    Flash due = std::move(_flashes[i]);
    _flashes.erase(_flashes.begin() + static_cast<std::ptrdiff_t>(i));
    Show(due);
  }
}

void ElectricBulletActorPresenter::Show(Flash& flash) {
  if (flash.Bullet) {
    flash.Bullet->Place({flash.Position.x(), flash.Position.y(), DefaultZPosition});
    // Activate takes the tint from the tower and marks the spark in use; Deactivate follows at
    // once, so it shows only as a burst and then frees itself.
    flash.Bullet->Activate();
    flash.Bullet->Deactivate();
  }
  // Whether or not the screen still shows it: the hit is the game's, the flash only its look.
  if (flash.OnArrived) flash.OnArrived(flash.Index);
}

}  // namespace quarn
