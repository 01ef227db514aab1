#include "engine/window/scene_roster.h"

#include <algorithm>
#include <functional>

namespace quarn {

SceneRoster& SceneRoster::Of(QQuickWindow& window) {
  if (auto* roster = window.findChild<SceneRoster*>(QString(), Qt::FindDirectChildrenOnly))
    return *roster;
  return *new SceneRoster(&window);  // the window's child: it goes with the window
}

void SceneRoster::Enter(QQuickItem& item) {
  if (std::ranges::find(_items, &item) == _items.end()) _items.push_back(&item);
}

void SceneRoster::Leave(QQuickItem& item) {
  std::erase(_items, &item);
}

std::vector<QQuickItem*> SceneRoster::Below(QQuickItem& root) const {
  // The items on the roster below the root and every item between them and it: the walk goes down
  // only through those, and so meets the roster's items as a walk of the whole tree would.
  std::vector<const QQuickItem*> onTheWay;
  for (const QQuickItem* item : _items) {
    std::vector<const QQuickItem*> path;
    const QQuickItem* at = item;
    for (; at && at != &root; at = at->parentItem()) path.push_back(at);
    if (at) onTheWay.insert(onTheWay.end(), path.begin(), path.end());
  }
  std::vector<QQuickItem*> found;
  if (onTheWay.empty()) return found;
  std::ranges::sort(onTheWay);
  const auto isOnTheWay = [&](const QQuickItem* item) {
    return std::ranges::binary_search(onTheWay, item);
  };
  const std::function<void(const QQuickItem&)> walk = [&](const QQuickItem& parent) {
    for (QQuickItem* child : parent.childItems()) {
      if (!isOnTheWay(child)) continue;
      if (std::ranges::find(_items, child) != _items.end()) found.push_back(child);
      walk(*child);
    }
  };
  walk(root);
  return found;
}

RosterPlace::RosterPlace(QQuickItem& item)
    : _item(item),
      _following(QObject::connect(&item, &QQuickItem::windowChanged, &item,
                                  [this](QQuickWindow* window) { Follow(window); })) {
  Follow(item.window());
}

RosterPlace::~RosterPlace() {
  // Before the item's own destructor takes it out of its window, which tells of the change.
  QObject::disconnect(_following);
  Follow(nullptr);
}

void RosterPlace::Follow(QQuickWindow* window) {
  if (_roster) _roster->Leave(_item);
  _roster = window ? &SceneRoster::Of(*window) : nullptr;
  if (_roster) _roster->Enter(_item);
}

}  // namespace quarn
