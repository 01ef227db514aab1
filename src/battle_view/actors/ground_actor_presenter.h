#pragma once

#include "battle_view/actors/actor_presenter_base.h"
#include "battle_view/actors/ground_actors.h"
#include "battle_view/actors/mob_position_service.h"
#include "commands/road/sync_flag.h"

namespace quarn {

/// The mines or the spikes of one board, each laid at its fraction of the path. They are looked
/// at again after every battle command as well as their own, and never move.
template <class Model, class View, Actors<Model> BattleContext::*List, SyncFlag Flag>
class GroundActorPresenter final : public ActorPresenterBase<Model, View> {
 public:
  static constexpr SyncFlag SyncOn = SyncFlag::Battle | Flag;

  GroundActorPresenter(AssetLoader& assets, const BattleScreenPresenter& screen,
                       const MatchContextProvider& match, const MobPositionService& positions,
                       bool isEnemy)
      : ActorPresenterBase<Model, View>(assets, screen, isEnemy),
        _match(match),
        _positions(positions) {}

 protected:
  Actors<Model> Source() const override {
    const BattleContext* board = _match.GetSide(this->IsEnemy());
    return board ? board->*List : Actors<Model>{};
  }
  void OnSpawn(Model& model, View& actor) override {
    actor.SetPosition(_positions.GetProgressPosition(model.PositionProgress, this->IsEnemy()));
  }
  void Update(Model&, View&) override {}

 private:
  const MatchContextProvider& _match;
  const MobPositionService& _positions;
};

using MinePresenter =
    GroundActorPresenter<MineModel, MineActor, &BattleContext::Mines, SyncFlag::BattleSpawnedMines>;
using SpikesPresenter = GroundActorPresenter<SpikesModel, SpikesActor, &BattleContext::Spikes,
                                             SyncFlag::BattleSpawnedSpikes>;

}  // namespace quarn
