/*
 * Keeps the number of chests to open between 1 and MaxChestCount and shows its price against the
 * cards held. The QML's buttons are found by name once the component is complete, and their steps
 * change the number and emit the one signal that refreshes all the bound properties.
 */
#include "screens/loot/cards_chest_popup.h"

#include <algorithm>

#include "engine/window/game_window.h"

namespace quarn {

void CardsChestPopup::componentComplete() {
  QuarnPopupBase::componentComplete();
  // Six upper-case digits, alpha dropped, as the colour tag reads it.
  _errorAmountColorHex = _errorColor.name(QColor::HexRgb).toUpper();
  SubscribeCloseButtons(ButtonsNamed("close"));
  // Plain steps, no click sound.
  Wire("chest.remove", &CardsChestPopup::Remove);
  Wire("chest.add", &CardsChestPopup::Add);
  Wire("chest.addAll", &CardsChestPopup::AddAll);
}

void CardsChestPopup::Wire(const char* name, void (CardsChestPopup::*step)()) {
  auto* button = qobject_cast<ButtonView*>(FindItem(*this, name));
  if (!button) return;
  // The button may outlive the dialog, so the handler holds a guarded pointer that turns null with
  // it.
  button->SetOnClick([guarded = QPointer(this), step] {
    if (guarded && guarded->IsOpen()) (guarded->*step)();
  });
}

ButtonView* CardsChestPopup::BuyButton() const {
  return qobject_cast<ButtonView*>(FindItem(const_cast<CardsChestPopup&>(*this), "chest.buy"));
}

void CardsChestPopup::SetCardsRequired(int requiredAmount) {
  _requiredCardsAmount = std::max(1, requiredAmount);
  emit changed();
}

void CardsChestPopup::OnShow() {
  if (!Affords(_chestAmount)) _chestAmount = 1;
  // Emitted even if the number stands, because SetCardsAmount changes the cards held without a
  // signal.
  emit changed();
}

void CardsChestPopup::Remove() {
  if (_chestAmount == 1) return;
  --_chestAmount;
  emit changed();
}

void CardsChestPopup::Add() {
  if (!CanAdd()) return;
  ++_chestAmount;
  emit changed();
}

void CardsChestPopup::AddAll() {
  // At 5 cards a chest, 37 cards give 7 and 120 give 24, cut to 10. With 3 cards the result is 0,
  // raised to 1 though it can't be paid.
  _chestAmount = std::clamp(_cardsAmount / _requiredCardsAmount, 1, MaxChestCount);
  emit changed();
}

QString CardsChestPopup::CardsText() const {
  const std::int64_t need = std::int64_t{_chestAmount} * _requiredCardsAmount;
  if (_cardsAmount >= need) return QStringLiteral("%1/%2").arg(need).arg(_cardsAmount);
  return QStringLiteral("<color=%1>%2</color>/%3")
      .arg(_errorAmountColorHex)
      .arg(need)
      .arg(_cardsAmount);
}

}  // namespace quarn
