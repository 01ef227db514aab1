#pragma once

#include <QQuickItem>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

namespace quarn {

/// What every actor on a board is: an item centred on its position, stacked by its z, that goes
/// when told. Its QML gives it a size and its look.
class ActorView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  using QQuickItem::QQuickItem;

  /// The centre, in the actor layer's pixels; z orders it among the actors.
  virtual void SetPosition(QVector3D position) {
    setPosition({position.x() - width() / 2, position.y() - height() / 2});
    setZ(position.z());
  }
  QVector3D Position() const {
    return {static_cast<float>(x() + width() / 2), static_cast<float>(y() + height() / 2),
            static_cast<float>(z())};
  }

  /// Leaves the scene; some actors first play their end.
  virtual void SelfDestroy() {
    setVisible(false);
    deleteLater();
  }
};

}  // namespace quarn
