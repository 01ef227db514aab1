#pragma once

#include <functional>

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quarn {

/// A tower's card: its stone, its quality frame, a level line, and the copies gathered towards the
/// next level, with an arrow once they are enough. A card at the top shows a full bar.
class TowerCardView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString towerId MEMBER _towerId NOTIFY changed)
  Q_PROPERTY(QString iconAddress MEMBER _iconAddress NOTIFY changed)
  Q_PROPERTY(QString frameAddress MEMBER _frameAddress NOTIFY changed)
  Q_PROPERTY(QString levelText MEMBER _levelText NOTIFY changed)
  Q_PROPERTY(int exp MEMBER _exp NOTIFY changed)
  Q_PROPERTY(int maxExp MEMBER _maxExp NOTIFY changed)
  Q_PROPERTY(bool atTop MEMBER _atTop NOTIFY changed)
  Q_PROPERTY(bool upgradeArrow MEMBER _upgradeArrow NOTIFY changed)
  Q_PROPERTY(bool owned MEMBER _owned NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;

  void SetTower(const QString& towerId, const QString& icon, bool owned) {
    _towerId = towerId;
    _iconAddress = icon;
    _owned = owned;
    emit changed();
  }
  /// An empty address keeps the frame shown.
  void SetFrame(const QString& address) {
    if (address.isEmpty()) return;
    _frameAddress = address;
    emit changed();
  }
  void SetLevel(const QString& text) {
    _levelText = text;
    emit changed();
  }
  /// `maxExp` is the largest int at the top level, and 0 where the table tells nothing.
  void SetExp(int exp, int maxExp);

  /// What a press on the card does; a later action replaces an earlier one.
  void SetOnClick(std::function<void()> onClick) { _onClick = std::move(onClick); }
  void Click() const {
    if (_onClick) _onClick();
  }
  /// Whether its button is wired to `Click` yet.
  bool Wired = false;

  QString TowerId() const { return _towerId; }
  QString LevelText() const { return _levelText; }
  int Exp() const { return _exp; }
  int MaxExp() const { return _maxExp; }
  bool AtTop() const { return _atTop; }
  bool UpgradeArrow() const { return _upgradeArrow; }

 signals:
  void changed();

 private:
  QString _towerId;
  QString _iconAddress;
  QString _frameAddress;
  QString _levelText;
  int _exp = 0;
  int _maxExp = 0;
  bool _atTop = false;
  bool _upgradeArrow = false;
  bool _owned = false;
  std::function<void()> _onClick;
};

}  // namespace quarn
