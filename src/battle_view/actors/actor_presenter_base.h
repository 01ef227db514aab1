#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <QPointer>

#include "battle_view/actors/actor_view.h"
#include "battle_view/screen/battle_screen_presenter.h"
#include "core/log/log.h"
#include "engine/window/game_window.h"
#include "ui/widgets/list_presenter.h"

namespace quarn {

/// The template that shows a model whose game data names `address` ("Prefabs/Mob"); an address
/// the table lacks is taken as a template address itself.
std::string_view ActorTemplate(std::string_view address);

/// Keeps the actors of one board in step with one list of models: at each sync it makes an actor
/// for each new model (and marks the model spawned), refreshes the known ones and lets go of those
/// whose model has gone. Each family of actors has one presenter per board.
///
/// Actors are made in the battle screen's actor layer. While no battle is shown, models wait; when
/// the screen comes or goes, every actor is let go and the board drawn afresh.
template <class ModelType, class ViewType>
class ActorPresenterBase : Pinned {
 public:
  ActorPresenterBase(AssetLoader& assets, const BattleScreenPresenter& screen, bool isEnemy)
      : _assets(assets), _screen(screen), _isEnemy(isEnemy) {}
  virtual ~ActorPresenterBase() = default;

  /// Shows the opponent's board rather than the local player's.
  bool IsEnemy() const { return _isEnemy; }

  /// Follows the battle screen; call once.
  void Start() {
    _screenChanges = _screen.Changed().Subscribe([this](BattleScreenView*) {
      Clear();
      HandleSync();
    });
  }

  void HandleSync() {
    PruneGone();
    std::vector<Guid> kept;
    const Actors<ModelType> source = Source();  // a snapshot: spawning may change the lists
    for (const std::shared_ptr<ModelType>& model : source) {
      if (!model) continue;
      if (std::ranges::find(kept, model->Guid) == kept.end()) kept.push_back(model->Guid);
      if (std::ranges::find(_requested, model->Guid) != _requested.end()) {
        if (Spawned* spawned = Find(model->Guid)) {
          // Views always see the latest instance of a model. A prediction made again in the
          // room's order is a new instance of the same tower in place of the old, and its actor
          // is still the one shown: without the flag it would never fire.
          if (spawned->Model != model && std::ranges::find(source, spawned->Model) == source.end())
            model->IsSpawned = spawned->Model->IsSpawned;
          spawned->Model = model;
          Update(*model, *spawned->Actor);
        }
        continue;
      }
      if (!_screen.ActorLayer()) continue;  // made once a battle is shown
      _requested.push_back(model->Guid);
      Spawn(model);
    }
    std::erase_if(_requested,
                  [&](const Guid& guid) { return std::ranges::find(kept, guid) == kept.end(); });
    // Newest first, so that what an actor's end shows of the others is still there.
    for (int i = static_cast<int>(_spawned.size()) - 1; i >= 0; --i) {
      if (i >= static_cast<int>(_spawned.size())) continue;
      if (std::ranges::find(_requested, _spawned[i].Model->Guid) != _requested.end()) continue;
      Spawned gone = std::move(_spawned[i]);
      _spawned.erase(_spawned.begin() + i);
      if (gone.Actor) gone.Actor->SelfDestroy();
      OnRemove(*gone.Model);
    }
    OnSync();
  }

  /// The actor of the model with that Guid; null while it has none.
  ViewType* GetSpawnedActor(const ModelType* model) const {
    if (!model) return nullptr;
    for (const Spawned& spawned : _spawned) {
      if (spawned.Actor && spawned.Model->Guid == model->Guid) return spawned.Actor;
    }
    return nullptr;
  }

  int ActorCount() const { return static_cast<int>(_spawned.size()); }

 protected:
  struct Spawned {
    QPointer<ViewType> Actor;
    std::shared_ptr<ModelType> Model;  // outlives its removal from the board's list
  };

  /// The board's models; empty without a board.
  virtual Actors<ModelType> Source() const = 0;
  /// Once per actor, before it joins the spawned ones.
  virtual void OnSpawn(ModelType& model, ViewType& actor) = 0;
  /// At each sync, for each model that still has an actor.
  virtual void Update(ModelType& model, ViewType& actor) = 0;
  /// After the actor has been told to go.
  virtual void OnRemove(ModelType&) {}
  virtual void OnSync() {}

  /// In the order they were made.
  const std::vector<Spawned>& SpawnedActors() const { return _spawned; }
  BattleContext* Board(const MatchContextProvider& match) const { return match.GetSide(_isEnemy); }

 private:
  void Spawn(const std::shared_ptr<ModelType>& model) {
    QQuickItem* layer = _screen.ActorLayer();
    QQuickItem* item = _assets.Instantiate(ActorTemplate(model->PrefabAddress), layer, false);
    ViewType* actor = item ? FindView<ViewType>(*item) : nullptr;
    if (!actor) {
      if (item) item->deleteLater();
      Log::Error("No actor in the template at '{}'", model->PrefabAddress);
      return;
    }
    OnSpawn(*model, *actor);
    _spawned.push_back({actor, model});
    model->IsSpawned = true;
  }

  Spawned* Find(const Guid& guid) {
    for (Spawned& spawned : _spawned) {
      if (spawned.Actor && spawned.Model->Guid == guid) return &spawned;
    }
    return nullptr;
  }

  /// Actors whose item has gone by other hands (the screen was let go) are forgotten.
  void PruneGone() {
    std::erase_if(_spawned, [](const Spawned& spawned) { return !spawned.Actor; });
  }

  void Clear() {
    for (Spawned& spawned : _spawned) {
      if (spawned.Actor) spawned.Actor->SelfDestroy();
    }
    _spawned.clear();
    _requested.clear();
  }

  AssetLoader& _assets;
  const BattleScreenPresenter& _screen;
  const bool _isEnemy;
  std::vector<Guid> _requested;  // whose actor exists or could not be made
  std::vector<Spawned> _spawned;
  Subscription _screenChanges;
};

}  // namespace quarn
