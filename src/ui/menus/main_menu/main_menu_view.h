#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace quarn {

/// The main menu's frame: the player's header, the three tabs (shop, battle, deck), and the page
/// of each tab, which that tab's screens fill.
class MainMenuView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int currentTab MEMBER _currentTab NOTIFY changed)  // a `MenuType`

 public:
  using QQuickItem::QQuickItem;

  void Show(int currentTab) {
    _currentTab = currentTab;
    emit changed();
  }
  int CurrentTab() const { return _currentTab; }

 signals:
  void changed();

 private:
  int _currentTab = 0;
};

}  // namespace quarn
