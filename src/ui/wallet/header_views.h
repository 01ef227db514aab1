#pragma once

#include <algorithm>

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "engine/tweens/tweens.h"
#include "engine/window/scene_roster.h"

namespace quarn {

/// A player's nickname, the own one or, on a battle's enemy side, the opponent's. Plain text.
class PlayerInfoView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isEnemy MEMBER _isEnemy NOTIFY isEnemyChanged)
  Q_PROPERTY(QString nickname READ Nickname NOTIFY nicknameChanged)

 public:
  using QQuickItem::QQuickItem;

  bool IsEnemy() const { return _isEnemy; }
  const QString& Nickname() const { return _nickname; }
  void UpdateNickname(const QString& nickname) {
    if (nickname == _nickname) return;
    _nickname = nickname;
    emit nicknameChanged();
  }

 signals:
  void isEnemyChanged();
  void nicknameChanged();

 private:
  bool _isEnemy = false;
  QString _nickname;
};

/// The player's experience; it only counts up, a loss is not shown.
class ExpView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int exp READ Exp NOTIFY expChanged)

 public:
  using QQuickItem::QQuickItem;

  int Exp() const { return _exp; }
  void SetExp(int exp) {
    if (exp <= _exp) return;
    _exp = exp;
    emit expChanged();
  }

 signals:
  void expChanged();

 private:
  int _exp = 0;
};

/// A count of one item, such as the player's silver: it counts to a new amount, and is where that
/// item's flying icons land when it is a `flyingDestination`.
class MoneyView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString itemId MEMBER _itemId NOTIFY itemIdChanged)
  Q_PROPERTY(bool animated MEMBER _animated NOTIFY itemIdChanged)
  Q_PROPERTY(bool flyingDestination MEMBER _flyingDestination NOTIFY itemIdChanged)
  // Where icons land and how large they are there; the whole view when unset.
  Q_PROPERTY(QQuickItem* icon MEMBER _icon NOTIFY itemIdChanged)
  Q_PROPERTY(int shownAmount READ ShownAmount WRITE SetShownAmount NOTIFY shownAmountChanged)

 public:
  using QQuickItem::QQuickItem;

  QString ItemId() const { return _itemId; }
  bool IsFlyingAnimationDestination() const { return _flyingDestination; }
  QQuickItem& Icon() { return _icon ? *_icon : *this; }

  /// The amount it counts to, or stands at.
  int Amount() const { return _amount; }
  bool IsInited() const { return _inited; }

  void SetAmount(int amount) { SetAmount(amount, _animated); }
  /// A counter that never counts, such as a bar, sets the amount at once whatever it is asked.
  virtual void SetAmount(int amount, bool animated);

  int ShownAmount() const { return _shownAmount; }
  void SetShownAmount(int amount) {
    if (amount == _shownAmount) return;
    _shownAmount = amount;
    emit shownAmountChanged();
  }

 signals:
  void itemIdChanged();
  void shownAmountChanged();

 private:
  // On its window's roster, where the header's presenter finds it at every change of the wallet.
  RosterPlace _rosterPlace{*this};
  QString _itemId;
  bool _animated = true;
  bool _flyingDestination = false;
  QQuickItem* _icon = nullptr;
  int _amount = 0;
  int _shownAmount = 0;
  bool _inited = false;
  Tweener _count;
};

/// The player's level and the experience bar towards the next. Its changes play: a level gained
/// fills the bar, starts it empty at the new level with a punch of the badge, then fills it on.
class LevelProgressView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int level READ Level NOTIFY levelChanged)
  Q_PROPERTY(qreal value READ Value WRITE SetValue NOTIFY valueChanged)
  Q_PROPERTY(int maxValue READ MaxValue NOTIFY levelChanged)
  Q_PROPERTY(qreal badgeScale READ BadgeScale WRITE SetBadgeScale NOTIFY badgeScaleChanged)
  Q_PROPERTY(int durationMs MEMBER _durationMs NOTIFY levelChanged)

 public:
  using QQuickItem::QQuickItem;

  int Level() const { return _level; }
  qreal Value() const { return _value; }
  int MaxValue() const { return _maxValue; }
  qreal BadgeScale() const { return _badgeScale; }
  void SetValue(qreal value);
  void SetBadgeScale(qreal scale);

  /// `exp` of `nextLevelExp` on the way through `level`.
  void SetProgress(int exp, int nextLevelExp, int level, bool animated);

 signals:
  void levelChanged();
  void valueChanged();
  void badgeScaleChanged();

 private:
  void SetAtOnce(int exp, int nextLevelExp, int level);
  QAbstractAnimation* MakeSetAtOnce(int exp, int nextLevelExp, int level);
  QAbstractAnimation* MakeLevelPunch();

  int _level = 0;
  qreal _value = 0;
  int _maxValue = 1;
  qreal _badgeScale = 1;
  int _durationMs = 500;
  Tweener _sequence;
};

}  // namespace quarn
