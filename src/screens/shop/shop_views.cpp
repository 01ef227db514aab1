/*
 * Keeps track of the shop's cards and panels while QML owns how they look. Cards and panels are
 * held through QPointer, so one destroyed elsewhere reads as null and is skipped when views are
 * listed or cleared. Removal goes through deleteLater, which leaves a click handler still running
 * on the item a live object.
 */
#include "screens/shop/shop_views.h"

#include "core/log/log.h"
#include "engine/window/game_window.h"
#include "ui/widgets/list_presenter.h"

namespace quarn {

void ShopItemView::SetAvailable(bool available) {
  // Set before the button is looked up, so Guard blocks taps even on a card without one.
  _disabled = !available;
  if (ButtonView* button = BuyButton())
    button->SetInteractable(available);
  else
    Log::Info("[ShopItemView] Buy button for {} is null", Model() ? Model()->Id : "");
  emit changed();
}

ButtonView* ShopItemView::BuyButton() const {
  return qobject_cast<ButtonView*>(FindItem(*const_cast<ShopItemView*>(this), "buy"));
}

std::function<void()> ShopItemView::Guard(std::function<void()> onClick) {
  // Both checks happen at the tap, not at binding: a destroyed card does nothing, and a later
  // SetAvailable takes effect without binding again.
  return [view = QPointer<ShopItemView>(this), onClick = std::move(onClick)] {
    if (view && !view->_disabled) onClick();
  };
}

void ShopItemView::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  // Shown in a window: an item let go of by a parent on its way out becomes "visible" too.
  if (change == ItemVisibleHasChanged && value.boolValue && _onEnable && window() && parentItem())
    _onEnable(*this);
}

QQuickItem* ShopSectionView::Container() {
  QQuickItem* container = FindItem(*this, "container");
  return container ? container : this;
}

void ShopSectionView::Register(const std::string& shopItemId, ShopItemView& view) {
  if (const auto old = _views.find(shopItemId); old != _views.end()) {
    if (old->second) old->second->deleteLater();
    // emplace leaves an existing key untouched, so the old entry must go first.
    _views.erase(old);
  }
  _views.emplace(shopItemId, &view);
}

std::vector<ShopItemView*> ShopSectionView::ShopItemViews() const {
  std::vector<ShopItemView*> views;
  // The map is sorted by id, so the cards come in id order, not in the order they were registered.
  for (const auto& [id, view] : _views)
    if (view) views.push_back(view);
  return views;
}

QQuickItem* ShopListContainerView::Container() {
  QQuickItem* container = FindItem(*this, "container");
  return container ? container : this;
}

std::vector<ShopSectionView*> ShopListContainerView::ShopSectionViews() const {
  std::vector<ShopSectionView*> views;
  for (const QPointer<ShopSectionView>& view : _sections)
    if (view) views.push_back(view);
  return views;
}

void ShopListContainerView::Clear() {
  for (const QPointer<QQuickItem>& item : _destroyables) {
    if (!item) continue;
    // Hidden and detached now, since the deletion comes later and a new draw may fill the
    // container before it.
    item->setVisible(false);
    item->setParentItem(nullptr);
    item->deleteLater();
  }
  _destroyables.clear();
  _sections.clear();
}

std::vector<ShopItemView*> StaticShopSectionView::ShopItems() {
  std::vector<ShopItemView*> views;
  WalkItems(*this, [&](QQuickItem& child) {
    if (auto* view = qobject_cast<ShopItemView*>(&child)) views.push_back(view);
  });
  return views;
}

}  // namespace quarn
