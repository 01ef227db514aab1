/*
 * Creates the empty item that holds a dialog's stacking position and follows its layer's size.
 */
#include "ui/dialogs/lazy_dialog.h"

namespace quarn {

QQuickItem* ReserveDialogPlace(QQuickItem& layer) {
  auto* place = new QQuickItem(&layer);
  place->setParent(&layer);
  place->setSize(layer.size());
  // With the place as context, the connection ends when it is destroyed.
  QObject::connect(&layer, &QQuickItem::widthChanged, place,
                   [place, &layer] { place->setWidth(layer.width()); });
  QObject::connect(&layer, &QQuickItem::heightChanged, place,
                   [place, &layer] { place->setHeight(layer.height()); });
  return place;
}

}  // namespace quarn
