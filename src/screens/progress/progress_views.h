#pragma once

#include <string>
#include <vector>

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/common/icon_view.h"
#include "ui/widgets/button_view.h"

namespace quarn {

/// Which button a quest's row shows.
enum class QuestButtonType { None = 0, Reroll = 1, Take = 2 };

/// One quest: what to do, how far along, what it gives, and Take or Reroll. Its QML holds the
/// `take` and `reroll` buttons and its reward slots.
class QuestItemView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString description MEMBER _description NOTIFY changed)
  Q_PROPERTY(QString takeText MEMBER _takeText NOTIFY changed)
  Q_PROPERTY(QString rerollText MEMBER _rerollText NOTIFY changed)
  Q_PROPERTY(int current MEMBER _current NOTIFY changed)
  Q_PROPERTY(int total MEMBER _total NOTIFY changed)
  Q_PROPERTY(int buttonType MEMBER _buttonType NOTIFY changed)  // a `QuestButtonType`
  Q_PROPERTY(bool taken MEMBER _taken NOTIFY changed)           // its reward has been taken
  Q_PROPERTY(QString takenText MEMBER _takenText NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;

  std::vector<ResourceSlotView*> ResourceSlotViews();
  bool IsActive() const { return isVisible(); }
  /// Moves the row to the end of its list, shown or not.
  void SetIsActive(bool active);
  void SetDescription(const std::string& description, const std::string& takeText,
                      const std::string& rerollText);
  void SetProgress(int current, int total) {
    _current = current;
    _total = total;
    emit changed();
  }
  void SetButton(QuestButtonType type) {
    _buttonType = static_cast<int>(type);
    emit changed();
  }
  int Button() const { return _buttonType; }
  void SetTaken(bool taken, const QString& text) {
    if (taken == _taken && text == _takenText) return;
    _taken = taken;
    _takenText = text;
    emit changed();
  }
  bool Taken() const { return _taken; }
  /// The row's place among the rows.
  void SetSiblingIndex(int index);
  ButtonView* TakeButton();
  ButtonView* RerollButton();

 signals:
  void changed();

 private:
  QString _description, _takeText, _rerollText, _takenText;
  int _current = 0;
  int _total = 0;
  int _buttonType = 0;
  bool _taken = false;
};

/// A button that opens the quests (its `open`), with a badge counting the rewards that wait.
class OpenQuestsButton : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int count MEMBER _count NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;

  ButtonView* Button();

  void SetCounter(int count) {
    _count = count;
    emit changed();
  }

 signals:
  void changed();

 private:
  int _count = 0;
};

/// One cell of a battle pass track: the reward of a step with the experience it needs, and the
/// bar toward the next step.
class BattlePassRewardView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString icon MEMBER _icon NOTIFY changed)  // a sprite address
  Q_PROPERTY(bool barActive MEMBER _barActive NOTIFY changed)
  Q_PROPERTY(bool lootActive MEMBER _lootActive NOTIFY changed)
  Q_PROPERTY(double barValue MEMBER _barValue NOTIFY changed)
  Q_PROPERTY(QString neededExp MEMBER _neededExp NOTIFY changed)
  Q_PROPERTY(bool rewardActive MEMBER _rewardActive NOTIFY changed)
  Q_PROPERTY(bool taken MEMBER _taken NOTIFY changed)       // claimed on this cell's track
  Q_PROPERTY(QString amount MEMBER _amount NOTIFY changed)  // how much the reward gives; or none
  // The player's experience, on the one bar they are walking; empty on every other
  Q_PROPERTY(QString standing MEMBER _standing NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;

  std::string BattlePassRewardId;

  void SetIcon(const std::string& address) {
    _icon = QString::fromStdString(address);
    emit changed();
  }
  void SetBarActive(bool active) { Set(_barActive, active); }
  void SetLootActive(bool active) { Set(_lootActive, active); }
  void SetBarValue(double value) {
    _barValue = value;
    emit changed();
  }
  double BarValue() const { return _barValue; }
  void SetNeededExp(int neededExp) {
    _neededExp = QString::number(neededExp);
    emit changed();
  }
  void SetRewardActive(bool active) { Set(_rewardActive, active); }
  bool RewardActive() const { return _rewardActive; }
  void SetTaken(bool taken) { Set(_taken, taken); }
  bool Taken() const { return _taken; }
  void SetAmount(const std::string& amount) {
    _amount = QString::fromStdString(amount);
    emit changed();
  }
  QString Amount() const { return _amount; }
  void SetStanding(const QString& standing) {
    if (standing == _standing) return;
    _standing = standing;
    emit changed();
  }
  QString Standing() const { return _standing; }
  bool BarActive() const { return _barActive; }
  bool LootActive() const { return _lootActive; }
  ButtonView* RewardButton();

 signals:
  void changed();

 private:
  void Set(bool& field, bool value) {
    field = value;
    emit changed();
  }

  QString _icon;
  QString _amount;
  QString _standing;
  bool _barActive = true;
  bool _lootActive = true;
  double _barValue = 0;
  QString _neededExp;
  bool _rewardActive = false;
  bool _taken = false;
};

/// One track of the battle pass, free or premium; its cells go in `cells`.
class BattlePassContainerView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isPremium MEMBER _isPremium NOTIFY changed)
  Q_PROPERTY(QString cellTemplate MEMBER _cellTemplate NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;

  bool IsPremium() const { return _isPremium; }
  std::string CellTemplate() const { return _cellTemplate.toStdString(); }
  QQuickItem* Container();
  /// The first cell drops its loot; the cell before a new one shows its bar, the new one not.
  void Register(BattlePassRewardView& cell);
  BattlePassRewardView* Get(const std::string& battlePassRewardId) const;
  std::size_t Size() const { return _cells.size(); }

 signals:
  void changed();

 private:
  bool _isPremium = false;
  QString _cellTemplate;
  std::vector<QPointer<BattlePassRewardView>> _cells;
};

/// The co-op tickets: the counter while the player has some, else the time to the next refill
/// and the advert's offer.
class CoopTicketsView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool counterShown MEMBER _counterShown NOTIFY changed)
  Q_PROPERTY(bool timerShown MEMBER _timerShown NOTIFY changed)
  Q_PROPERTY(bool adsShown MEMBER _adsShown NOTIFY changed)
  Q_PROPERTY(QString counterText MEMBER _counterText NOTIFY changed)

 public:
  using QQuickItem::QQuickItem;

  void SetCounter(const std::string& text);
  void SetTimer(std::int64_t targetTime);
  void ShowAdsContainer() {
    _adsShown = true;
    emit changed();
  }
  bool CounterShown() const { return _counterShown; }
  bool TimerShown() const { return _timerShown; }
  bool AdsShown() const { return _adsShown; }
  QString CounterText() const { return _counterText; }
  class CountdownView* Timer();
  ButtonView* AdsButton();

 signals:
  void changed();

 private:
  bool _counterShown = true;
  bool _timerShown = false;
  bool _adsShown = false;
  QString _counterText;
};

}  // namespace quarn
