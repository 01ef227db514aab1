#pragma once

#include <vector>

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include "core/util/pinned.h"

namespace quarn {

/// The items of a window that keep themselves on its roster, each from when it is put in the
/// window until it is taken out or destroyed. A presenter that redraws such items often (the money
/// counters, at every kill of a battle) asks the roster for those below a root rather than walking
/// every item of the scene.
class SceneRoster : public QObject {
  Q_OBJECT

 public:
  /// The window's roster, made with its first item.
  static SceneRoster& Of(QQuickWindow& window);

  void Enter(QQuickItem& item);
  void Leave(QQuickItem& item);

  /// The items on the roster that stand below `root`, in the order that a depth-first walk from
  /// `root` (`WalkItems`) meets them.
  std::vector<QQuickItem*> Below(QQuickItem& root) const;

  std::size_t Size() const { return _items.size(); }

 private:
  using QObject::QObject;

  std::vector<QQuickItem*> _items;  // in the order they entered; each leaves before it is gone
};

/// An item's place on the roster of the window it stands in, held by the item: it follows the
/// item's window as it changes, and leaves the roster when it is destroyed with the item.
class RosterPlace : Pinned {
 public:
  explicit RosterPlace(QQuickItem& item);
  ~RosterPlace();

 private:
  void Follow(QQuickWindow* window);

  QQuickItem& _item;
  QPointer<SceneRoster> _roster;
  QMetaObject::Connection _following;
};

}  // namespace quarn
