#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/wallet/header_views.h"  // the nickname of either side
#include "ui/widgets/button_view.h"

// The battle HUD's small views. Each holds what its part of the HUD shows; its QML draws it.

namespace quarn {

/// Writes a member and tells QML, when the value is new.
template <class T, class Changed>
void SetAndNotify(T& member, const T& value, Changed&& changed) {
  if (member == value) return;
  member = value;
  changed();
}

/// The rest of the current wave segment, "mm:ss".
class BattleTimerView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString battleTime READ BattleTime NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;
  const QString& BattleTime() const { return _battleTime; }
  void UpdateBattleTime(const QString& time) {
    SetAndNotify(_battleTime, time, [this] { emit changed(); });
  }

 signals:
  void changed();

 private:
  QString _battleTime;
};

/// One dot per living mob of a side.
class MobCounterView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isEnemy MEMBER _isEnemy NOTIFY changed)
  // A signal of its own: the dots' model follows the side and the count of dots shown, and is made
  // anew, every dot with it, whenever one of them tells of a change.
  Q_PROPERTY(int count READ Count NOTIFY countChanged)
  Q_PROPERTY(int maxDots MEMBER _maxDots NOTIFY changed)  // dots drawn at most; a number says more

 public:
  using QQuickItem::QQuickItem;
  bool IsEnemy() const { return _isEnemy; }
  int Count() const { return _count; }
  void SetCount(int count) {
    SetAndNotify(_count, std::max(0, count), [this] { emit countChanged(); });
  }

 signals:
  void changed();
  void countChanged();

 private:
  bool _isEnemy = false;
  int _count = 0;
  int _maxDots = 12;
};

/// A side's lives as a row of stones: stone i stands while i < health.
class PlayerHealthPanelView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isEnemy MEMBER _isEnemy NOTIFY changed)
  Q_PROPERTY(int health READ Health NOTIFY changed)  // -1 until the first draw

 public:
  using QQuickItem::QQuickItem;
  bool IsEnemy() const { return _isEnemy; }
  int Health() const { return _health; }
  void SetPlayerHealth(int health) {
    SetAndNotify(_health, health, [this] { emit changed(); });
  }

 signals:
  void changed();

 private:
  bool _isEnemy = false;
  int _health = -1;
};

/// The price of the next tower.
class BuildTowerCostView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString cost READ Cost NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;
  const QString& Cost() const { return _cost; }
  void UpdateCost(int cost) {
    SetAndNotify(_cost, QString::number(cost), [this] { emit changed(); });
  }

 signals:
  void changed();

 private:
  QString _cost;
};

/// The wave number that players see.
class CurrentWaveView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString wave READ Wave NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;
  const QString& Wave() const { return _wave; }
  void SetWave(const QString& wave) {
    SetAndNotify(_wave, wave, [this] { emit changed(); });
  }

 signals:
  void changed();

 private:
  QString _wave;
};

/// The boss that closes the current segment: its portrait and name.
class CurrentBossView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString icon READ Icon NOTIFY changed)
  Q_PROPERTY(QString bossName READ BossName NOTIFY changed)
  // The boss panel's own fade, against the reel's.
  Q_PROPERTY(qreal panelOpacity MEMBER _panelOpacity NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;
  const QString& Icon() const { return _icon; }
  void SetIcon(const QString& icon) {
    SetAndNotify(_icon, icon, [this] { emit changed(); });
  }
  const QString& BossName() const { return _bossName; }
  void SetName(const QString& name) {
    SetAndNotify(_bossName, name, [this] { emit changed(); });
  }

 signals:
  void changed();

 private:
  QString _icon;
  QString _bossName;
  qreal _panelOpacity = 1;
};

/// A button of the power-up bar: it powers up the tower at its deck position.
class PowerUpButton : public quarn::ButtonView {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int deckIndex MEMBER _index NOTIFY indexChanged)  // the deck position

 public:
  using ButtonView::ButtonView;
  int Index() const { return _index; }

 signals:
  void indexChanged();

 private:
  int _index = 0;
};

/// Burning mode on the HUD: the button that offers it while it is off, the glow while it is on.
class BurningModeView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool burningModeActive READ IsBurningModeActive NOTIFY changed)
  Q_PROPERTY(bool offered READ IsOffered NOTIFY changed)  // false where the battle offers none

 public:
  static constexpr const char* ActivateButton = "hud.burning.button";

  using QQuickItem::QQuickItem;
  bool IsBurningModeActive() const { return _isBurningModeActive; }
  void SetBurningModeActive(bool active) {
    SetAndNotify(_isBurningModeActive, active, [this] { emit changed(); });
  }
  bool IsOffered() const { return _offered; }
  void SetOffered(bool offered) {
    SetAndNotify(_offered, offered, [this] { emit changed(); });
  }

 signals:
  void changed();

 private:
  bool _isBurningModeActive = false;
  bool _offered = true;
};

/// The line of the current tutorial step.
class TutorialMessageView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString message READ Message NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;
  const QString& Message() const { return _message; }
  void UpdateMessage(const QString& message) {
    SetAndNotify(_message, message, [this] { emit changed(); });
  }

 signals:
  void changed();

 private:
  QString _message;
};

/// A short notice over the opponent's board: a big line and a smaller one under it; none while
/// both are empty.
class BattleNoticeView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString title READ Title NOTIFY changed)
  Q_PROPERTY(QString text READ Text NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;
  const QString& Title() const { return _title; }
  const QString& Text() const { return _text; }
  void UpdateNotice(const QString& title, const QString& text) {
    if (title == _title && text == _text) return;
    _title = title;
    _text = text;
    emit changed();
  }

 signals:
  void changed();

 private:
  QString _title;
  QString _text;
};

}  // namespace quarn
