#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include <QPointer>
#include <QQuickItem>

#include "core/streams/stream.h"
#include "engine/window/game_window.h"

namespace quarn {

/// The HUD of the battle being shown, for the presenters that draw into it. `Made` tells them
/// that a new one stands, to be drawn whole from the contexts. Its views all stand once it is
/// made: each kind is looked for once per HUD, not at every redraw (a late battle redraws the
/// counters at every hit).
struct HudScreen {
  QPointer<QQuickItem> Root;
  StreamBase<QQuickItem*> Made;

  /// Calls `visit` on every view of that type in the HUD, in scene order; none without a HUD.
  template <class View, class Visit>
  void ForEach(Visit&& visit) const {
    if (!Root) return;
    Follow();
    auto [views, isNew] = _found.try_emplace(&View::staticMetaObject);
    if (isNew) {
      WalkItems(*Root, [&](QQuickItem& item) {
        if (qobject_cast<View*>(&item)) views->second.emplace_back(&item);
      });
    }
    // A snapshot: a visit may draw, and drawing may look for views of another kind.
    const std::vector<QPointer<QQuickItem>> snapshot = views->second;
    for (const QPointer<QQuickItem>& item : snapshot) {
      if (item) visit(*static_cast<View*>(item.data()));
    }
  }

  /// The HUD's first item of that objectName, or null; looked for again only while it has none.
  QQuickItem* Named(const QString& name) const {
    if (!Root) return nullptr;
    Follow();
    QPointer<QQuickItem>& item = _named[name];
    if (!item) item = FindItem(*Root, name);
    return item;
  }

  /// The first view of that type, or null.
  template <class View>
  View* First() const {
    View* found = nullptr;
    ForEach<View>([&](View& view) {
      if (!found) found = &view;
    });
    return found;
  }

 private:
  /// Forgets what was found in another HUD.
  void Follow() const {
    if (_foundIn.data() == Root.data()) return;
    _found.clear();
    _named.clear();
    _foundIn = Root;
  }

  mutable QPointer<QQuickItem> _foundIn;  // the HUD that `_found` was looked up in; null once gone
  mutable std::unordered_map<const QMetaObject*, std::vector<QPointer<QQuickItem>>> _found;
  mutable std::map<QString, QPointer<QQuickItem>> _named;
};

}  // namespace quarn
