#pragma once

#include <vector>

#include <QPointF>
#include <QSizeF>

#include "battle/mobs/mob_movement_system.h"
#include "battle_view/actors/actor_presenter_base.h"
#include "battle_view/actors/mob_actor.h"
#include "battle_view/actors/mob_position_service.h"
#include "commands/road/dispatch.h"
#include "core/loop/update_system.h"

namespace quarn {

/// The mobs of one board: each shown when its time comes (a boss at once), walked along the path
/// at every fixed step and glided between steps, its health kept current, its freezes drawn, and
/// its death played when it is killed or leaks. The mob nearest to leaking is marked, and in a
/// crowd only the labels that don't cover another's stay shown, the lead's always.
class MobActorPresenter final : public ActorPresenterBase<MobModel, MobActor>,
                                public IMobPresenter {
 public:
  static constexpr SyncFlag SyncOn = SyncFlag::BattleSpawnedMobs;
  /// How near two health labels' centres may stand, in actor layer pixels, before the one further
  /// back gives way: a label's size and a little air, so that the mobs between them show too.
  static constexpr QSizeF LabelSpacePx{40, 30};

  struct Ports {
    AssetLoader& Assets;
    const BattleScreenPresenter& Screen;
    const MatchContextProvider& Match;
    const ITimeProvider& Time;
    const MobPositionService& Positions;
    UpdateSystem& Updates;
    const ReceiveCommandStream& Commands;
  };

  MobActorPresenter(const Ports& ports, bool isEnemy)
      : ActorPresenterBase(ports.Assets, ports.Screen, isEnemy), _ports(ports) {}

  /// Follows the screen, the commands and the steps.
  void Start();

  bool IsEnemy() const override { return ActorPresenterBase::IsEnemy(); }
  void MoveMob(const MobModel& mob, PathCell cell) override;
  void HideMob(const MobModel& mob) override;

 protected:
  Actors<MobModel> Source() const override;
  void OnSpawn(MobModel& model, MobActor& actor) override;
  void Update(MobModel& model, MobActor& actor) override { Refresh(model, actor); }

 private:
  void Refresh(const MobModel& model, MobActor& actor);
  void OnCommand(const RpcCommandData& record);
  void FixedStep();
  void MarkLeadAndLabels();
  void Frame();
  int BattleTime() const;

  Ports _ports;
  std::vector<int> _freezeEnds;  // battle ms of freezes still to run out
  int _lastStepTime = 0;         // battle ms of the last fixed step
  /// A mob walked in this step, where it stands and how far along.
  struct Walked {
    const MobModel* Model;  // compared, never read: it may be gone by the step's end
    float Progress;         // path cells
    QPointF Label;          // the centre of its health label, actor layer pixels
    bool IsBoss;
  };
  std::vector<Walked> _walked;  // during a step
  Subscription _commands;
};

}  // namespace quarn
