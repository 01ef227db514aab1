#pragma once

#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace quarn {

/// The received-loot popup's looks: which presentation shows (the chest, a card reveal, the final
/// grid), and the progress of every motion, set by its sequences on the game clock. It holds no
/// rules; its buttons are named "loot.ok", "loot.showAll", "loot.close", "loot.openChest", and a
/// tap anywhere else is `tapped`.
class ReceivedLootPopupView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int presentation MEMBER _presentation NOTIFY changed)
  Q_PROPERTY(qreal globalAlpha MEMBER _globalAlpha NOTIFY changed)
  // Each moving part goes from its start point (-1) to its place (0) and out to its finish (1).
  Q_PROPERTY(qreal iconAlpha MEMBER _iconAlpha NOTIFY changed)
  Q_PROPERTY(qreal iconPlace MEMBER _iconPlace NOTIFY changed)
  Q_PROPERTY(qreal amountAlpha MEMBER _amountAlpha NOTIFY changed)
  Q_PROPERTY(qreal amountPlace MEMBER _amountPlace NOTIFY changed)
  Q_PROPERTY(qreal expAlpha MEMBER _expAlpha NOTIFY changed)
  Q_PROPERTY(qreal expPlace MEMBER _expPlace NOTIFY changed)
  Q_PROPERTY(qreal okAlpha MEMBER _okAlpha NOTIFY changed)
  Q_PROPERTY(qreal expValue MEMBER _expValue NOTIFY changed)
  Q_PROPERTY(qreal expMax MEMBER _expMax NOTIFY changed)
  Q_PROPERTY(QString towerIcon MEMBER _towerIcon NOTIFY changed)
  Q_PROPERTY(QString towerFrame MEMBER _towerFrame NOTIFY changed)
  Q_PROPERTY(QString towerName MEMBER _towerName NOTIFY changed)
  Q_PROPERTY(QString amountText MEMBER _amountText NOTIFY changed)
  Q_PROPERTY(QString chestIcon MEMBER _chestIcon NOTIFY changed)
  Q_PROPERTY(qreal chestShake MEMBER _chestShake NOTIFY changed)  // degrees
  Q_PROPERTY(qreal chestGlow MEMBER _chestGlow NOTIFY changed)    // 0 to 1, growing as it shakes
  Q_PROPERTY(qreal burst MEMBER _burst NOTIFY changed)            // 0 to 1 after it bursts open
  Q_PROPERTY(bool chestInteractable MEMBER _chestInteractable NOTIFY changed)
  // Each cell: icon, frame, name, amount.
  Q_PROPERTY(QVariantList grid MEMBER _grid NOTIFY changed)

 public:
  enum Presentation { None, Chest, Reveal, Final };
  Q_ENUM(Presentation)

  using QQuickItem::QQuickItem;

  struct Motion {
    qreal GlobalAlpha = 1, IconAlpha = 0, IconPlace = -1, AmountAlpha = 0, AmountPlace = -1,
          ExpAlpha = 0, ExpPlace = -1, OkAlpha = 0, ExpValue = 0, ExpMax = 1, ChestShake = 0,
          ChestGlow = 0, Burst = 0;
  };
  struct Card {
    QString Icon, Frame, Name, AmountText;
  };

  void SetMotion(const Motion& motion);
  const Motion& GetMotion() const { return _motion; }
  void SetCard(const Card& card);
  void SetAmountText(const QString& text);
  void SetPresentation(Presentation presentation);
  Presentation GetPresentation() const { return static_cast<Presentation>(_presentation); }
  void SetChest(const QString& icon, bool interactable);
  void SetChestInteractable(bool interactable);
  void SetGrid(QVariantList grid);
  const QVariantList& Grid() const { return _grid; }
  QString AmountText() const { return _amountText; }
  QString TowerIcon() const { return _towerIcon; }

 signals:
  void changed();
  void tapped();

 private:
  Motion _motion;
  int _presentation = None;
  qreal _globalAlpha = 1, _iconAlpha = 0, _iconPlace = -1, _amountAlpha = 0, _amountPlace = -1,
        _expAlpha = 0, _expPlace = -1, _okAlpha = 0, _expValue = 0, _expMax = 1, _chestShake = 0,
        _chestGlow = 0, _burst = 0;
  QString _towerIcon, _towerFrame, _towerName, _amountText, _chestIcon;
  bool _chestInteractable = false;
  QVariantList _grid;
};

}  // namespace quarn
