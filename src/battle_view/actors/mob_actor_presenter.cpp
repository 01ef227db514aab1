/*
 * Keeps one board's mob actors in step with the battle. MoveMob places each walked mob's actor and
 * notes its progress and label place in _walked. FixedStep then ranks those notes, sets the marks
 * from them, empties the list and recounts freezes once one has run out. Between steps Frame
 * glides the actors on, by the time since _lastStepTime. Refresh shows an actor, sets its health
 * and starts its death.
 */
#include "battle_view/actors/mob_actor_presenter.h"

#include <algorithm>
#include <cmath>

#include "battle/combat/effects/damage_effects.h"

namespace quarn {

void MobActorPresenter::Start() {
  ActorPresenterBase::Start();
  _commands =
      _ports.Commands.Subscribe([this](const RpcCommandData& record) { OnCommand(record); });
  _ports.Updates.AddFixed([this] { FixedStep(); });
  _ports.Updates.Add([this] { Frame(); });
}

Actors<MobModel> MobActorPresenter::Source() const {
  const BattleContext* board = _ports.Match.GetSide(IsEnemy());
  return board ? board->SpawnedMobs : Actors<MobModel>{};
}

int MobActorPresenter::BattleTime() const {
  const BattleContext* board = _ports.Match.GetSide(IsEnemy());
  return board ? _ports.Time.GetBattleTime(*board) : 0;
}

void MobActorPresenter::OnSpawn(MobModel& model, MobActor& actor) {
  // Its picture whatever the battle's state: a mob made while reconnecting is placed and shown by
  // its next step, and must not walk on as a blank.
  if (model.Entity) {
    const MobEntity& entity = *model.Entity;
    const int size = entity.IsBoss                    ? 3
                     : entity.Type == MobType::Huge   ? 2
                     : entity.Type == MobType::Medium ? 1
                                                      : 0;
    actor.SetLooks(QString::fromStdString(entity.IconAddress), entity.IsBoss, size);
  }
  if (!_ports.Match.GetContext().Is(BattleStatus::InBattle)) return;
  // Placed before Refresh, which may show the actor at once: it has to grow in where the mob
  // stands.
  actor.SetPosition(_ports.Positions.GetMobPosition(model, IsEnemy()));
  Refresh(model, actor);
}

void MobActorPresenter::Refresh(const MobModel& model, MobActor& actor) {
  const int now = BattleTime();
  if (!actor.IsShown()) {
    const bool isBoss = model.Entity && model.Entity->IsBoss;
    // Until its spawn time a mob stays hidden and its health is not set either; a boss does not
    // wait.
    if (now < model.SpawnBattleTime && !isBoss) return;
    actor.Show();
  }
  actor.SetHealth(model.Health);
  // A DieTime of 0 counts as none; one of 8000 takes effect from 8001. Health of 0 or less needs
  // no time. IsDead keeps later calls from starting the death again.
  if (!actor.IsDead() && ((model.DieTime > 0 && model.DieTime < now) || model.Health <= 0))
    actor.Die();
}

void MobActorPresenter::MoveMob(const MobModel& mob, PathCell cell) {
  MobActor* actor = GetSpawnedActor(&mob);
  // A busy actor is neither moved nor noted in _walked, so in this step it can't be the lead or
  // crowd out a label.
  if (!actor || actor->IsBusy()) return;
  actor->SetPosition(_ports.Positions.GetCellPosition(cell, IsEnemy(), mob.ZOffset));
  if (!actor->IsShown()) Refresh(mob, *actor);
  if (!actor->IsShown() || actor->IsDead()) return;
  // The label hangs centred on the mob's lower edge.
  const QVector3D at = actor->Position();
  _walked.push_back({.Model = &mob,
                     .Progress = static_cast<float>(cell.Index) + cell.Progress,
                     .Label = {at.x(), at.y() + actor->height() / 2},
                     .IsBoss = mob.Entity && mob.Entity->IsBoss});
}

void MobActorPresenter::HideMob(const MobModel& mob) {
  if (MobActor* actor = GetSpawnedActor(&mob)) actor->Die();
}

void MobActorPresenter::OnCommand(const RpcCommandData& record) {
  const auto* freeze = record.As<FreezeMobCommandData>();
  if (!freeze) return;
  const int now = BattleTime();
  for (const Spawned& spawned : SpawnedActors()) {
    if (!spawned.Actor || spawned.Model->Guid != freeze->Mob) continue;
    spawned.Actor->UpdateFreeze(freeze->FreezeType,
                                GetFreezeCounter(*spawned.Model, now, freeze->FreezeType));
    if (freeze->EndTime > 0) _freezeEnds.push_back(freeze->EndTime);
  }
}

void MobActorPresenter::FixedStep() {
  if (!_ports.Match.GetSide(IsEnemy())) return;
  const int now = BattleTime();
  _lastStepTime = now;

  // The mob movement has walked this board in this step: mark the one furthest along, and keep
  // the health labels of a crowd from piling up.
  MarkLeadAndLabels();

  // An end holds just its time, not its mob or kind, so once one has passed, both kinds are
  // recounted on every actor. The erase below uses the same test, so each end triggers this once.
  if (std::ranges::none_of(_freezeEnds, [&](int end) { return end < now; })) return;
  for (const Spawned& spawned : SpawnedActors()) {
    if (!spawned.Actor) continue;
    for (FreezeType kind : {FreezeType::Ice, FreezeType::Net})
      spawned.Actor->UpdateFreeze(kind, GetFreezeCounter(*spawned.Model, now, kind));
  }
  std::erase_if(_freezeEnds, [&](int end) { return end < now; });
}

void MobActorPresenter::MarkLeadAndLabels() {
  // The lead first, then bosses, then the rest by how near each is to leaking: each label is shown
  // unless one shown before it would lie under or over it.
  std::ranges::stable_sort(_walked, [](const Walked& a, const Walked& b) {
    return a.IsBoss != b.IsBoss ? a.IsBoss : a.Progress > b.Progress;
  });
  const auto lead = std::ranges::max_element(
      _walked, [](const Walked& a, const Walked& b) { return a.Progress < b.Progress; });
  // Moves the lead to the front and keeps the order of the rest: a boss at 3.0 and mobs at 7.5 and
  // 5.2 sort as 3.0, 7.5, 5.2 and become 7.5, 3.0, 5.2.
  if (lead != _walked.end()) std::rotate(_walked.begin(), lead, lead + 1);
  std::vector<QPointF> shown;
  std::vector<const MobModel*> hidden;
  for (const Walked& mob : _walked) {
    // Both gaps must be too small, and hidden labels don't count. Of three labels level at x 0, 30
    // and 60, taken in that order, the second is hidden and the third shown, 60 from the first.
    const bool crowded = std::ranges::any_of(shown, [&](QPointF other) {
      return std::abs(other.x() - mob.Label.x()) < LabelSpacePx.width() &&
             std::abs(other.y() - mob.Label.y()) < LabelSpacePx.height();
    });
    if (crowded) {
      hidden.push_back(mob.Model);
    } else {
      shown.push_back(mob.Label);
    }
  }
  const MobModel* leader = _walked.empty() ? nullptr : _walked.front().Model;
  for (const Spawned& spawned : SpawnedActors()) {
    if (!spawned.Actor) continue;
    spawned.Actor->SetLead(spawned.Model.get() == leader);
    // A mob that did not walk in this step is not in the hidden list, so its label is shown.
    spawned.Actor->SetLabelShown(std::ranges::find(hidden, spawned.Model.get()) == hidden.end());
  }
  _walked.clear();
}

void MobActorPresenter::Frame() {
  if (SpawnedActors().empty()) return;
  // The share is 0 at the fixed step and 0.5 halfway to the next; the cast keeps the fraction.
  const float share = static_cast<float>(BattleTime() - _lastStepTime) / FixedStepMs;
  for (const Spawned& spawned : SpawnedActors()) {
    if (spawned.Actor) spawned.Actor->Glide(share);
  }
}

}  // namespace quarn
