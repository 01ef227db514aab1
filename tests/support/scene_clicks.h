#pragma once

#include <QTest>

#include "app/window/manual_scene.h"

namespace quarn {

/// A real press and release at the middle of `item`, in window pixels.
inline void Click(ManualScene& scene, QQuickItem& item) {
  const QPointF center = item.mapToScene({item.width() / 2, item.height() / 2});
  QTest::mouseClick(&scene.Window.Window(), Qt::LeftButton, {}, center.toPoint());
}

/// The first item of kind `View` below `root`, depth first, or null.
template <class View>
View* FindFirst(QQuickItem& root) {
  View* found = nullptr;
  WalkItems(root, [&](QQuickItem& item) {
    if (!found) found = qobject_cast<View*>(&item);
  });
  return found;
}

/// Every item of kind `View` below `root`, depth first.
template <class View>
std::vector<View*> FindAll(QQuickItem& root) {
  std::vector<View*> found;
  WalkItems(root, [&](QQuickItem& item) {
    if (auto* view = qobject_cast<View*>(&item)) found.push_back(view);
  });
  return found;
}

}  // namespace quarn
