#include "battle_view/actors/effect_presenters.h"

#include <algorithm>
#include <cmath>

#include "battle_view/actors/board_depth.h"
#include "commands/mobs/mob_records.h"
#include "core/util/numbers.h"

namespace quarn {

void DamageLabelPresenter::OnMobHit(const MobModel& mob, const ScheduledDamage& damage, bool) {
  // A critical hit's number looks like any other.
  if (damage.Damage <= 0) return;
  const MobActor* actor = _mobs.Find(mob);
  if (!actor) return;
  QVector3D at = actor->Position();
  at.setZ(LabelZ);
  if (DamageNumber* number = Overlapped(at)) {
    number->Total = SaturatingAdd(number->Total, damage.Damage);
    number->Label->ShowText(at, QString::number(number->Total));
    return;
  }
  DamageLabel* label = _labels.Take();
  if (!label) return;
  label->ShowText(at, QString::number(damage.Damage));
  _numbers.push_back({label, damage.Damage});
}

DamageLabelPresenter::DamageNumber* DamageLabelPresenter::Overlapped(QVector3D at) {
  // A number that has risen away, or whose label now says something else, adds up no more.
  std::erase_if(_numbers, [](const DamageNumber& number) {
    return !number.Label || !number.Label->IsActive() ||
           number.Label->Text() != QString::number(number.Total);
  });
  for (DamageNumber& number : _numbers) {
    const QVector3D there = number.Label->Position();
    if (std::abs(there.x() - at.x()) < MergeSpacePx.width() &&
        std::abs(there.y() - at.y()) < MergeSpacePx.height())
      return &number;
  }
  return nullptr;
}

void DamageLabelPresenter::ShowText(QVector3D position, const QString& text) {
  DamageLabel* label = _labels.Take();
  if (!label) return;
  position.setZ(LabelZ);
  label->ShowText(position, text);
}

void TeleportEffectPresenter::HandleRpcCommandCompleted(const RpcCommandData& record) {
  const auto* reset = record.As<ResetMobPositionCommandData>();
  if (!reset) return;
  // The device that sends it sees it twice, predicted and then confirmed: one swirl for both.
  if (const auto seen = std::ranges::find(_predicted, reset->Guid); seen != _predicted.end()) {
    _predicted.erase(seen);
    return;
  }
  if (!reset->Synced) {
    if (_predicted.size() >= MaxUnconfirmed) _predicted.erase(_predicted.begin());
    _predicted.push_back(reset->Guid);
  }
  // The mob is found where it stands, whichever board sent it back; it may be gone already.
  const LocatedMob located = _match.LocateMob(reset->MobGuid);
  if (!located.Mob) return;
  const bool isEnemy = _match.IsEnemy(*located.Board);
  Swirl(_positions.GetMobPosition(*located.Mob, isEnemy));
  if (MobActor* actor = _mobs.Side(isEnemy).GetSpawnedActor(located.Mob)) actor->Teleport();
}

void TeleportEffectPresenter::OnMobHit(const MobModel& mob, const ScheduledDamage& damage, bool) {
  if (std::ranges::find(damage.Effects, DamageEffect::Teleport) == damage.Effects.end()) return;
  if (const MobActor* actor = _mobs.Find(mob)) Swirl(actor->Position());
}

void TeleportEffectPresenter::Swirl(QVector3D position) {
  TeleportActor* swirl = _swirls.Take();
  if (!swirl) return;
  position.setZ(BulletZ);
  swirl->Play(position);
}

}  // namespace quarn
