#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace quarn {

/// One picture, by sprite address; its QML draws `icon`.
class IconView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString icon READ Icon NOTIFY iconChanged)

 public:
  using QQuickItem::QQuickItem;

  void SetIcon(const QString& address) {
    if (address == _icon) return;
    _icon = address;
    emit iconChanged();
  }
  QString Icon() const { return _icon; }

 signals:
  void iconChanged();

 private:
  QString _icon;
};

/// An amount beside its icon, for a price or a reward.
class ResourceSlotView : public quarn::IconView {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString amount READ Amount NOTIFY amountChanged)

 public:
  using IconView::IconView;

  void SetAmount(const QString& amount) {
    if (amount == _amount) return;
    _amount = amount;
    emit amountChanged();
  }
  QString Amount() const { return _amount; }
  void SetActive(bool active) { setVisible(active); }
  /// Out of the scene at once, deleted once the event is done.
  void SelfDestroy() {
    setVisible(false);
    setParentItem(nullptr);
    deleteLater();
  }

 signals:
  void amountChanged();

 private:
  QString _amount;
};

}  // namespace quarn
