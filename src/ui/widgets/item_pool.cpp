/*
 * Makes hidden copies of one template and lends them out by flipping an active flag that goes hand
 * in hand with visibility. CreateObjects fills the pool, GetObject takes the first free entry, and
 * ReturnObject or FreeObjects hides items for reuse. Entries stay in place, so an index keeps its
 * meaning as the pool grows.
 */
#include "ui/widgets/item_pool.h"

#include <algorithm>

namespace quarn {

ItemPool::ItemPool(AssetLoader& assets, std::string templateAddress, QQuickItem& parent,
                   int capacity, Initializer initializer)
    : _assets(assets),
      _templateAddress(std::move(templateAddress)),
      _parent(&parent),
      _capacity(std::max(capacity, 1)),
      _initializer(std::move(initializer)) {}

void ItemPool::CreateObjects() {
  while (Size() < _capacity) {
    const int before = Size();
    CreateObject();
    if (Size() == before) return;  // the template can't be made
  }
}

void ItemPool::CreateObject() {
  QQuickItem* item = _assets.Instantiate(_templateAddress, _parent, /*withLocalizedText=*/false);
  if (!item) return;
  if (_initializer) _initializer(*item);
  item->setVisible(false);
  _items.push_back({item, false});
}

QQuickItem* ItemPool::GetObject() {
  const int count = std::min(_capacity, Size());
  for (int i = 0; i < count; ++i) {
    // An item destroyed elsewhere leaves a null entry, which is passed over here but still counts
    // in Size.
    if (_items[i].Item && !_items[i].Active) {
      SetActive(_items[i], true);
      return _items[i].Item;
    }
  }
  // With 4 items all in use, the capacity becomes 8, entries 4 to 7 are made, and entry 4 is
  // handed out.
  const int oldCapacity = _capacity;
  _capacity *= 2;
  CreateObjects();
  if (Size() <= oldCapacity || !_items[oldCapacity].Item) return nullptr;
  SetActive(_items[oldCapacity], true);
  return _items[oldCapacity].Item;
}

void ItemPool::FreeObjects() {
  const int count = std::min(_capacity, Size());
  for (int i = 0; i < count; ++i) {
    SetActive(_items[i], false);
  }
}

void ItemPool::ReturnObject(QQuickItem& item) {
  for (Pooled& pooled : _items) {
    if (pooled.Item == &item) SetActive(pooled, false);
  }
}

void ItemPool::SetActive(Pooled& pooled, bool active) {
  pooled.Active = active;
  if (pooled.Item) pooled.Item->setVisible(active);
}

}  // namespace quarn
