#pragma once

#include <cstdint>
#include <functional>

#include <QColor>
#include <QString>

#include "ui/dialogs/quarn_popup_base.h"

namespace quarn {

/// The watch chest's dialog: the player picks how many chests to open at once, sees how many runes
/// that takes against how many they hold, and opens them. The number chosen is kept between
/// showings while it stays affordable. A closing dialog takes no tap, so nothing is paid twice.
class CardsChestPopup : public quarn::QuarnPopupBase {
  Q_OBJECT
  QML_ELEMENT
  // "need/owned", the needed count in the error colour when the player holds too few (game text)
  Q_PROPERTY(QString cardsText READ CardsText NOTIFY changed)
  Q_PROPERTY(QString chestText READ ChestText NOTIFY changed)  // "x3"
  Q_PROPERTY(int chestAmount READ ChestsAmount NOTIFY changed)
  Q_PROPERTY(double fill READ Fill NOTIFY changed)  // 0.1 a chest, full at the most
  Q_PROPERTY(bool canRemove READ CanRemove NOTIFY changed)
  Q_PROPERTY(bool canAdd READ CanAdd NOTIFY changed)
  Q_PROPERTY(bool enough READ Enough NOTIFY changed)
  // Read once, when the dialog is made.
  Q_PROPERTY(QColor errorColor MEMBER _errorColor NOTIFY changed)

 public:
  static constexpr int MaxChestCount = 10;

  using QuarnPopupBase::QuarnPopupBase;

  /// The number of chests chosen.
  int ChestsAmount() const { return _chestAmount; }
  /// The runes the player holds; read by the next showing.
  void SetCardsAmount(int cardsAmount) { _cardsAmount = cardsAmount; }
  /// Runes a chest; below 1 counts as 1.
  void SetCardsRequired(int requiredAmount);

  /// The buttons' steps: one fewer (never below 1), one more (when affordable and under the
  /// most), and as many as are affordable (at least 1).
  void Remove();
  void Add();
  void AddAll();

  /// The open button; null when the QML has none.
  ButtonView* BuyButton() const;

  QString CardsText() const;
  QString ChestText() const { return QStringLiteral("x%1").arg(_chestAmount); }
  double Fill() const { return _chestAmount * 0.1; }
  bool CanRemove() const { return _chestAmount > 1; }
  bool CanAdd() const { return _chestAmount < MaxChestCount && Affords(_chestAmount + 1); }
  bool Enough() const { return Affords(_chestAmount); }
  QString ErrorColorHex() const { return _errorAmountColorHex; }

 signals:
  void changed();

 protected:
  void componentComplete() override;
  /// A number the player can no longer pay falls back to 1.
  void OnShow() override;

 private:
  bool Affords(int chests) const {
    return _cardsAmount >= std::int64_t{chests} * _requiredCardsAmount;
  }
  void Wire(const char* name, void (CardsChestPopup::*step)());

  QColor _errorColor = QColor(0xd9, 0x57, 0x3b);
  QString _errorAmountColorHex;
  int _cardsAmount = 0;
  int _chestAmount = 1;
  int _requiredCardsAmount = 1;
};

}  // namespace quarn
