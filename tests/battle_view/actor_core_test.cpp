#include <gmock/gmock.h>

#include "battle_scene.h"
#include "support/log_capture.h"

namespace quarn {
namespace {

/// An actor presenter over a list the test holds, writing down what the core asks of it.
class RecordingPresenter final : public ActorPresenterBase<SpikesModel, SpikesActor> {
 public:
  RecordingPresenter(AssetLoader& assets, const BattleScreenPresenter& screen)
      : ActorPresenterBase(assets, screen, false) {}

  Actors<SpikesModel> Models;
  std::vector<std::string> Calls;
  std::vector<const SpikesModel*> Updated;
  bool FoundInOnSpawn = false;
  bool WatchedGoneFirst = false;  // the watched actor was hidden when its hook ran

 protected:
  Actors<SpikesModel> Source() const override { return Models; }
  void OnSpawn(SpikesModel& model, SpikesActor&) override {
    Calls.push_back("spawn " + model.Guid.ToString());
    FoundInOnSpawn = FoundInOnSpawn || GetSpawnedActor(&model) != nullptr;
  }
  void Update(SpikesModel& model, SpikesActor& actor) override {
    Updated.push_back(&model);
    EXPECT_EQ(GetSpawnedActor(&model), &actor);
  }
  void OnRemove(SpikesModel& model) override {
    Calls.push_back("remove " + model.Guid.ToString());
    // The actor has been told to go before it is forgotten.
    for (const Spawned& spawned : SpawnedActors()) EXPECT_NE(spawned.Model->Guid, model.Guid);
    if (model.Guid == _watched) WatchedGoneFirst = _watchedActor && !_watchedActor->isVisible();
  }
  void OnSync() override { Calls.emplace_back("sync"); }

 public:
  void Watch(const SpikesModel& model) {
    _watched = model.Guid;
    _watchedActor = GetSpawnedActor(&model);
  }

 private:
  Guid _watched;
  QPointer<SpikesActor> _watchedActor;
};

class ActorCore : public testing::Test {
 protected:
  static std::shared_ptr<SpikesModel> Model(Guid guid,
                                            std::string_view address = "Prefabs/Spikes") {
    auto model = std::make_shared<SpikesModel>();
    model->Guid = guid;
    model->PrefabAddress = address;
    return model;
  }
  Guid NewGuid() { return battle.Game().Core.Guids.New(); }

  BattleScene battle;
  RecordingPresenter presenter{battle.Boards().Assets, battle.Boards().Screen};
};

TEST_F(ActorCore, OneActorPerGuidShownWithTheLatestModelAndSpawnedAfterItsHook) {
  const Guid guid = NewGuid();
  const auto first = Model(guid);
  const auto twin = Model(guid);
  presenter.Models = {first, twin};
  presenter.HandleSync();
  EXPECT_EQ(presenter.ActorCount(), 1);
  EXPECT_FALSE(presenter.FoundInOnSpawn);  // the actor joins the list after its hook
  EXPECT_TRUE(first->IsSpawned);
  EXPECT_FALSE(twin->IsSpawned);

  presenter.Updated.clear();
  presenter.HandleSync();
  EXPECT_EQ(presenter.ActorCount(), 1);
  EXPECT_THAT(presenter.Updated, testing::ElementsAre(first.get(), twin.get()));

  // A new instance of the model replaces the old in the actor's eyes.
  const auto fresh = Model(guid);
  presenter.Models = {fresh};
  presenter.Updated.clear();
  presenter.HandleSync();
  EXPECT_THAT(presenter.Updated, testing::ElementsAre(fresh.get()));
  EXPECT_EQ(presenter.GetSpawnedActor(first.get()), presenter.GetSpawnedActor(fresh.get()));
}

// What the room's order does to a prediction: taken back, and made again as a new instance.
TEST_F(ActorCore, AModelMadeAgainInPlaceOfItsShownInstanceKeepsItsActorAndIsSpawned) {
  const Guid guid = NewGuid();
  const auto first = Model(guid);
  presenter.Models = {first};
  presenter.HandleSync();
  ASSERT_TRUE(first->IsSpawned);

  const auto again = Model(guid);
  presenter.Models = {again};
  presenter.HandleSync();
  EXPECT_EQ(presenter.ActorCount(), 1);
  EXPECT_TRUE(again->IsSpawned);  // a tower fires only while it is
}

TEST_F(ActorCore, GoneModelsLoseTheirActorsNewestFirstEachToldToGoBeforeItsHook) {
  const auto a = Model(NewGuid());
  const auto b = Model(NewGuid());
  const auto c = Model(NewGuid());
  presenter.Models = {a, b, c};
  presenter.HandleSync();
  ASSERT_EQ(presenter.ActorCount(), 3);
  presenter.Watch(*c);
  presenter.Calls.clear();

  presenter.Models = {b};
  presenter.HandleSync();
  EXPECT_THAT(presenter.Calls, testing::ElementsAre("remove " + c->Guid.ToString(),
                                                    "remove " + a->Guid.ToString(), "sync"));
  EXPECT_TRUE(presenter.WatchedGoneFirst);
  EXPECT_EQ(presenter.ActorCount(), 1);

  // No board, no actors.
  presenter.Models.clear();
  presenter.HandleSync();
  EXPECT_EQ(presenter.ActorCount(), 0);
}

TEST_F(ActorCore, ATemplateWithoutItsViewIsTriedOnceAndLeavesTheModelUnspawned) {
  LogCapture log;
  const auto model = Model(NewGuid(), "Brindlemoor/BattleView/actors/Mine");
  presenter.Models = {model};
  presenter.HandleSync();
  presenter.HandleSync();
  EXPECT_EQ(presenter.ActorCount(), 0);
  EXPECT_FALSE(model->IsSpawned);
  EXPECT_EQ(log.Errors.size(), 1u);
  EXPECT_TRUE(presenter.Updated.empty());
}

}  // namespace
}  // namespace quarn
