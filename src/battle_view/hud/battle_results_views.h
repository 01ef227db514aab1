#pragma once

#include <functional>

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "engine/tweens/tweens.h"
#include "ui/dialogs/quarn_popup_base.h"

namespace quarn {

/// One value of a reward row: its prefix and colour say whether it is a gain or a loss.
class RewardView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString positivePrefix MEMBER _positivePrefix NOTIFY changed)
  Q_PROPERTY(QString negativePrefix MEMBER _negativePrefix NOTIFY changed)
  Q_PROPERTY(int value READ Value NOTIFY changed)
  Q_PROPERTY(bool negative READ Negative NOTIFY changed)
  Q_PROPERTY(QString valueText READ ValueText NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;
  int Value() const { return _value; }
  bool Negative() const { return _value < 0; }
  /// A loss keeps its own minus sign after the prefix; 0 counts as a gain.
  QString ValueText() const {
    return (Negative() ? _negativePrefix : _positivePrefix) + QString::number(_value);
  }
  void SetValue(int value) {
    _value = value;
    emit changed();
  }

 signals:
  void changed();

 private:
  QString _positivePrefix = QStringLiteral("+");
  QString _negativePrefix;
  int _value = 0;
};

/// One player's panel of the results: nickname, experience, deck, and in a duel the title, the
/// win rate and whether they won.
class PlayerInfoResultView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isEnemy MEMBER _isEnemy NOTIFY changed)
  Q_PROPERTY(int battleType MEMBER _battleType NOTIFY changed)  // the `BattleType` it belongs to
  Q_PROPERTY(QString playerName READ PlayerName NOTIFY changed)
  Q_PROPERTY(QString exp READ Exp NOTIFY changed)
  Q_PROPERTY(QString title READ Title NOTIFY changed)
  Q_PROPERTY(QString winPercentage READ WinPercentage NOTIFY changed)
  Q_PROPERTY(bool isWinner READ IsWinner NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;
  bool IsEnemy() const { return _isEnemy; }
  int BattleType() const { return _battleType; }
  const QString& PlayerName() const { return _name; }
  const QString& Exp() const { return _exp; }
  const QString& Title() const { return _title; }
  const QString& WinPercentage() const { return _winPercentage; }
  bool IsWinner() const { return _isWinner; }

  void DrawInfo(bool isWinner, const QString& name, int winPercentage, int exp,
                const QString& title) {
    _isWinner = isWinner;
    _name = name;
    _exp = QString::number(exp);
    _title = title;
    _winPercentage = QStringLiteral("%1 %").arg(winPercentage);
    emit changed();
  }

 signals:
  void changed();

 private:
  bool _isEnemy = false;
  int _battleType = 0;
  QString _name;
  QString _exp;
  QString _title;
  QString _winPercentage;
  bool _isWinner = false;
};

/// The results of a battle, a dialog of its own. In a duel the first close slides the panels
/// aside and pops the reward rows in; the next close, or in other battles the first, closes it.
class BattleResultsView : public quarn::QuarnPopupBase {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int battleType READ BattleType NOTIFY changed)
  Q_PROPERTY(QString waveNumber READ WaveNumber NOTIFY changed)
  Q_PROPERTY(QString waveTitle READ WaveTitle NOTIFY changed)
  Q_PROPERTY(bool shown READ Shown NOTIFY changed)
  Q_PROPERTY(bool rewardsShown READ RewardsShown NOTIFY changed)
  Q_PROPERTY(qreal slide MEMBER _slide NOTIFY motion)  // 0 panels in place, 1 moved aside
  Q_PROPERTY(qreal rewardsScale MEMBER _rewardsScale NOTIFY motion)

 public:
  static constexpr int AnimationMs = 200;

  using QuarnPopupBase::QuarnPopupBase;

  int BattleType() const { return _battleType; }
  const QString& WaveNumber() const { return _waveNumber; }
  const QString& WaveTitle() const { return _waveTitle; }
  bool Shown() const { return _shown; }
  bool RewardsShown() const { return _rewardsShown; }
  qreal Slide() const { return _slide; }

  void SetCloseCallback(std::function<void()> close) { _close = std::move(close); }
  void Show(int battleType, int waveAmount, const QString& waveTitle);
  void Close();
  /// The close button was pressed.
  void OnCloseClicked();

 signals:
  void changed();
  void motion();

 private:
  int _battleType = 0;
  QString _waveNumber;
  QString _waveTitle;
  bool _shown = false;
  bool _rewardsShown = false;
  qreal _slide = 0;
  qreal _rewardsScale = 0;
  std::function<void()> _close;
  Tweener _tweener;
};

}  // namespace quarn
