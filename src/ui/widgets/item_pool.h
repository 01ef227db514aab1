#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QPointer>
#include <QQuickItem>

#include "engine/assets/asset_loader.h"

namespace quarn {

/// Items of one template made ahead and handed out again and again, for what comes and goes each
/// second (bullets, labels). A free item is hidden; its parent's visibility doesn't matter. The
/// pool never destroys what it made.
class ItemPool : Pinned {
 public:
  using Initializer = std::function<void(QQuickItem& item)>;

  /// `capacity` is at least 1.
  ItemPool(AssetLoader& assets, std::string templateAddress, QQuickItem& parent, int capacity,
           Initializer initializer = {});

  /// Fills the pool up to its capacity.
  void CreateObjects();
  void CreateObject();

  /// The first free item, shown; when none is free the pool doubles. Null only when the template
  /// can't be made.
  QQuickItem* GetObject();
  void ReturnObject(QQuickItem& item);
  void FreeObjects();

  int Capacity() const { return _capacity; }
  int Size() const { return static_cast<int>(_items.size()); }

 private:
  AssetLoader& _assets;
  std::string _templateAddress;
  QPointer<QQuickItem> _parent;
  int _capacity;
  Initializer _initializer;
  struct Pooled {
    QPointer<QQuickItem> Item;
    bool Active = false;
  };

  void SetActive(Pooled& pooled, bool active);

  std::vector<Pooled> _items;  // in the order they were made
};

}  // namespace quarn
