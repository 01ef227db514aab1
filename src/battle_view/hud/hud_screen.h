#pragma once

#include <QPointer>
#include <QQuickItem>

#include "core/streams/stream.h"
#include "engine/window/game_window.h"

namespace quarn {

/// The HUD of the battle being shown, for the presenters that draw into it. `Made` tells them
/// that a new one stands, to be drawn whole from the contexts.
struct HudScreen {
  QPointer<QQuickItem> Root;
  StreamBase<QQuickItem*> Made;

  /// Calls `visit` on every view of that type in the HUD, in scene order; none without a HUD.
  template <class View, class Visit>
  void ForEach(Visit&& visit) const {
    if (!Root) return;
    WalkItems(*Root, [&](QQuickItem& item) {
      if (auto* view = qobject_cast<View*>(&item)) visit(*view);
    });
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
};

}  // namespace quarn
