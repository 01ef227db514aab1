#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QPointer>
#include <QQuickItem>

#include "core/log/log.h"
#include "core/streams/stream.h"
#include "core/util/enums.h"
#include "engine/assets/asset_loader.h"
#include "engine/window/game_window.h"

namespace quarn {

/// The item itself or, failing that, the first item below it that is a `View`.
template <class View>
View* FindView(QQuickItem& item) {
  if (auto* view = qobject_cast<View*>(&item)) return view;
  View* found = nullptr;
  WalkItems(item, [&](QQuickItem& child) {
    if (!found) found = qobject_cast<View*>(&child);
  });
  return found;
}

/// Where a list shows its models: under `Item`, one instance of the template at `TemplateAddress`
/// each.
struct ListContainer {
  QPointer<QQuickItem> Item;
  std::string TemplateAddress;
};

/// Keeps one view per model in each of its containers, found again by the model's key.
template <class View, class Model, class Key>
class ListPresenter : Pinned {
 public:
  using Present = std::function<void(View& view, const Model& model)>;
  using KeyOf = std::function<Key(const Model& model)>;
  using Hook = std::function<void(View& view, const Model& model)>;

  ListPresenter(AssetLoader& assets, std::vector<ListContainer> containers, KeyOf keyOf,
                Present present, const StreamBase<Model>* added = nullptr,
                const StreamBase<Model>* removed = nullptr)
      : _assets(assets),
        _containers(std::move(containers)),
        _spawned(_containers.size()),
        _keyOf(std::move(keyOf)),
        _present(std::move(present)) {
    if (added) _subscriptions.push_back(added->Subscribe([this](const Model& m) { HandleAdd(m); }));
    if (removed)
      _subscriptions.push_back(removed->Subscribe([this](const Model& m) { HandleRemove(m); }));
  }

  Hook PostSpawn;   // after a view is made and shown its model
  Hook PreDestroy;  // before a view goes

  /// Shows each model; a second call is told of on the log, and shows them all the same.
  void SetDefaultCollection(const std::vector<Model>& models) {
    if (_defaultsSet) {
      Log::Info("Default model with type '{}' for view '{}' already set.", TypeName<Model>(),
                TypeName<View>());
    }
    for (const Model& model : models) HandleAdd(model);
    _defaultsSet = true;
  }

  /// A model shown already is shown again on its view; a template that is no `View` is dropped.
  void HandleAdd(const Model& model) {
    const Key key = _keyOf(model);
    for (std::size_t i = 0; i < _containers.size(); ++i) {
      if (View* existing = SpawnedView(i, key)) {
        _present(*existing, model);
        return;
      }
      if (!_containers[i].Item) continue;
      QQuickItem* item = _assets.Instantiate(_containers[i].TemplateAddress, _containers[i].Item,
                                             /*withLocalizedText=*/true);
      if (!item) return;
      View* view = FindView<View>(*item);
      if (!view) {
        item->deleteLater();
        return;
      }
      _present(*view, model);
      _spawned[i][key] = {item, view};
      if (PostSpawn) PostSpawn(*view, model);
    }
  }

  void HandleRemove(const Model& model) {
    const Key key = _keyOf(model);
    for (std::size_t i = 0; i < _containers.size(); ++i) {
      const auto found = _spawned[i].find(key);
      if (found == _spawned[i].end()) return;
      const Spawned spawned = found->second;
      _spawned[i].erase(found);
      if (spawned.Shown && PreDestroy) PreDestroy(*spawned.Shown, model);
      // Later, not now: the removal often comes from a click on this very view.
      if (spawned.Item) spawned.Item->deleteLater();
    }
  }

  /// Null when the container shows no view for the key, or its view has gone.
  View* SpawnedView(std::size_t container, const Key& key) const {
    if (container >= _spawned.size()) return nullptr;
    const auto found = _spawned[container].find(key);
    return found == _spawned[container].end() ? nullptr : found->second.Shown.data();
  }

 private:
  struct Spawned {
    QPointer<QQuickItem> Item;
    QPointer<View> Shown;
  };

  AssetLoader& _assets;
  std::vector<ListContainer> _containers;
  std::vector<std::map<Key, Spawned>> _spawned;  // by container, as `_containers`
  KeyOf _keyOf;
  Present _present;
  bool _defaultsSet = false;
  std::vector<Subscription> _subscriptions;
};

}  // namespace quarn
