#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quarn {

/// The main menu's frame: the header with the player's money, the three tabs (shop, battle,
/// deck), and the page of the current tab, which the screens of each tab fill.
class MainMenuView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int currentTab MEMBER _currentTab NOTIFY changed)  // a `MenuType`
  Q_PROPERTY(QString softText MEMBER _softText NOTIFY changed)
  Q_PROPERTY(QString hardText MEMBER _hardText NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;

  void Show(int currentTab, const QString& softText, const QString& hardText) {
    _currentTab = currentTab;
    _softText = softText;
    _hardText = hardText;
    emit changed();
  }
  int CurrentTab() const { return _currentTab; }

 signals:
  void changed();

 private:
  int _currentTab = 0;
  QString _softText;
  QString _hardText;
};

}  // namespace quarn
