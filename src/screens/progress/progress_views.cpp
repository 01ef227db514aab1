/*
 * Holds the parts of the quest, battle pass and ticket views that search or reorder their QML
 * children. Buttons and containers are looked up by item name at each call, so a template lacking
 * one yields null or a fallback. The setters change the fields behind the QML properties and emit
 * `changed` once the fields are set, which makes the bindings read them again.
 */
#include "screens/progress/progress_views.h"

#include "engine/window/game_window.h"
#include "screens/shop/countdown.h"
#include "ui/widgets/list_presenter.h"

namespace quarn {

std::vector<ResourceSlotView*> QuestItemView::ResourceSlotViews() {
  std::vector<ResourceSlotView*> found;
  // Slots come in the order of the walk; the quest row's drawing pairs the first slot with the
  // first reward item, and so on.
  WalkItems(*this, [&](QQuickItem& item) {
    if (auto* slot = qobject_cast<ResourceSlotView*>(&item)) found.push_back(slot);
  });
  return found;
}

void QuestItemView::SetIsActive(bool active) {
  if (active != isVisible()) setVisible(active);
  if (QQuickItem* parent = parentItem()) {
    const QList<QQuickItem*> siblings = parent->childItems();
    // Stacking after the last sibling makes this the last child; a row already last is left alone.
    if (!siblings.isEmpty() && siblings.back() != this) stackAfter(siblings.back());
  }
}

void QuestItemView::SetDescription(const std::string& description, const std::string& takeText,
                                   const std::string& rerollText) {
  _description = QString::fromStdString(description);
  _takeText = QString::fromStdString(takeText);
  _rerollText = QString::fromStdString(rerollText);
  emit changed();
}

void QuestItemView::SetSiblingIndex(int index) {
  QQuickItem* parent = parentItem();
  if (!parent || index < 0) return;
  QList<QQuickItem*> others = parent->childItems();
  others.removeAll(this);
  if (others.isEmpty()) return;
  // The index counts places among the other children. With A, B, C, moving A to 1 puts it before
  // C, giving B, A, C; moving it to 2 or beyond puts it last.
  if (index >= others.size())
    stackAfter(others.back());
  else
    stackBefore(others[index]);
}

ButtonView* QuestItemView::TakeButton() {
  return qobject_cast<ButtonView*>(FindItem(*this, "take"));
}
ButtonView* QuestItemView::RerollButton() {
  return qobject_cast<ButtonView*>(FindItem(*this, "reroll"));
}

ButtonView* OpenQuestsButton::Button() {
  return qobject_cast<ButtonView*>(FindItem(*this, "open"));
}

ButtonView* BattlePassRewardView::RewardButton() {
  return qobject_cast<ButtonView*>(FindItem(*this, "reward"));
}

QQuickItem* BattlePassContainerView::Container() {
  QQuickItem* cells = FindItem(*this, "cells");
  return cells ? cells : this;
}

void BattlePassContainerView::Register(BattlePassRewardView& cell) {
  // After three cells the loot flags are off, on, on and the bar flags on, on, off: the first cell
  // is only a start and the last has no next step.
  if (_cells.empty())
    cell.SetLootActive(false);
  else if (_cells.back())
    _cells.back()->SetBarActive(true);
  _cells.emplace_back(&cell);
  cell.SetBarActive(false);
}

BattlePassRewardView* BattlePassContainerView::Get(const std::string& battlePassRewardId) const {
  // Cells are held by QPointer, so one destroyed meanwhile reads as null and is passed over.
  for (const QPointer<BattlePassRewardView>& cell : _cells)
    if (cell && cell->BattlePassRewardId == battlePassRewardId) return cell;
  return nullptr;
}

void CoopTicketsView::SetCounter(const std::string& text) {
  _timerShown = false;
  _adsShown = false;
  _counterShown = true;
  // The countdown is marked finished as its panel gives way to the counter.
  if (CountdownView* timer = Timer()) timer->SetFinished(true);
  _counterText = QString::fromStdString(text);
  emit changed();
}

void CoopTicketsView::SetTimer(std::int64_t targetTime) {
  _timerShown = true;
  _counterShown = false;
  if (CountdownView* timer = Timer()) timer->SetTargetTime(targetTime);
  emit changed();
}

CountdownView* CoopTicketsView::Timer() {
  return FindView<CountdownView>(*this);
}

ButtonView* CoopTicketsView::AdsButton() {
  return qobject_cast<ButtonView*>(FindItem(*this, "ads"));
}

}  // namespace quarn
