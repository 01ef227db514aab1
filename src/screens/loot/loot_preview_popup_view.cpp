#include "screens/loot/loot_preview_popup_view.h"

#include <QVariantMap>

namespace quarn {

void LootPreviewPopupView::Clear() {
  _items.clear();
  _towers.clear();
  _actionInteractable = true;
  _onAction = nullptr;
  emit changed();
}

void LootPreviewPopupView::RunAction() {
  // A second tap while the dialog closes would pay a second time.
  if (!IsOpen() || !_actionInteractable || !_onAction) return;
  std::function<void()> action = std::move(_onAction);
  _onAction = nullptr;
  action();
}

void LootPreviewPopupView::Add(QVariantList& list, const Entry& entry) {
  list.push_back(
      QVariantMap{{"icon", entry.Icon}, {"amount", entry.Amount}, {"unknown", entry.Unknown}});
  emit changed();
}

}  // namespace quarn
