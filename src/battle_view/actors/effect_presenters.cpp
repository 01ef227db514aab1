#include "battle_view/actors/effect_presenters.h"

#include <algorithm>

#include "battle_view/actors/board_depth.h"
#include "commands/mobs/mob_records.h"

namespace quarn {

void DamageLabelPresenter::OnMobHit(const MobModel& mob, const ScheduledDamage& damage, bool) {
  // A critical hit's number looks like any other.
  if (damage.Damage <= 0) return;
  if (const MobActor* actor = _mobs.Find(mob))
    ShowText(actor->Position(), QString::number(damage.Damage));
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
