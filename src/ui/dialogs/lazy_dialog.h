#pragma once

#include <functional>

#include <QPointer>
#include <QQuickItem>

namespace quarn {

/// Takes the next place in `layer` for a dialog to be made later: an empty item that fills the
/// layer, owned by it.
QQuickItem* ReserveDialogPlace(QQuickItem& layer);

/// A presenter's dialog, made the first time it is asked for rather than at start, in a place of
/// the dialog layer kept for it since the presenter started: dialogs stack in the order their
/// presenters started, whenever each is made, and start-up builds none it doesn't show.
template <class View>
class LazyDialog {
 public:
  /// Makes and wires the dialog in `place`; null, having said why, when there is none.
  using Maker = std::function<View*(QQuickItem& place)>;

  /// Keeps the place; `make` runs on the first `Get`.
  void Reserve(QQuickItem& layer, Maker make) {
    _place = ReserveDialogPlace(layer);
    _make = std::move(make);
  }

  /// The dialog, made now if it hasn't been; null without a place or a template. Made once: a
  /// dialog that failed to make isn't tried again.
  View* Get() {
    if (!_view && _make && _place) {
      const Maker make = std::exchange(_make, nullptr);
      _view = make(*_place);
      // A dialog's own stacking (the shell's, above the others) counts among the layer's.
      if (_view && _place) _place->setZ(_view->z());
    }
    return _view;
  }
  /// The dialog if it has been made, without making it: for redraws that only a made dialog
  /// needs.
  View* IfMade() const { return _view; }

 private:
  QPointer<QQuickItem> _place;
  QPointer<View> _view;
  Maker _make;
};

}  // namespace quarn
