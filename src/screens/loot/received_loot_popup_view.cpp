/*
 * Stores what the popup's sequences compute and announces it to QML. The properties share one
 * `changed` signal, so a single emit after a group of writes refreshes their bindings together.
 */
#include "screens/loot/received_loot_popup_view.h"

namespace quarn {

void ReceivedLootPopupView::SetMotion(const Motion& motion) {
  // Kept whole for GetMotion; the separate fields below are what the properties read.
  _motion = motion;
  _globalAlpha = motion.GlobalAlpha;
  _iconAlpha = motion.IconAlpha;
  _iconPlace = motion.IconPlace;
  _amountAlpha = motion.AmountAlpha;
  _amountPlace = motion.AmountPlace;
  _expAlpha = motion.ExpAlpha;
  _expPlace = motion.ExpPlace;
  _okAlpha = motion.OkAlpha;
  _expValue = motion.ExpValue;
  _expMax = motion.ExpMax;
  _chestShake = motion.ChestShake;
  _chestGlow = motion.ChestGlow;
  _burst = motion.Burst;
  emit changed();
}

void ReceivedLootPopupView::SetCard(const Card& card) {
  _towerIcon = card.Icon;
  _towerFrame = card.Frame;
  _towerName = card.Name;
  _amountText = card.AmountText;
  emit changed();
}

void ReceivedLootPopupView::SetAmountText(const QString& text) {
  // A reveal calls this on each tick, though the rounded count often stays the same; the check
  // spares those needless signals.
  if (text == _amountText) return;
  _amountText = text;
  emit changed();
}

void ReceivedLootPopupView::SetPresentation(Presentation presentation) {
  _presentation = presentation;
  emit changed();
}

void ReceivedLootPopupView::SetChest(const QString& icon, bool interactable) {
  _chestIcon = icon;
  _chestInteractable = interactable;
  emit changed();
}

void ReceivedLootPopupView::SetChestInteractable(bool interactable) {
  _chestInteractable = interactable;
  emit changed();
}

// Replaces the whole grid and leaves the presentation alone, so the cells can be filled before
// Final shows them.
void ReceivedLootPopupView::SetGrid(QVariantList grid) {
  _grid = std::move(grid);
  emit changed();
}

}  // namespace quarn
