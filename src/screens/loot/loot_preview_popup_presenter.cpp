/*
 * Draws a loot into one reused dialog, then gives its button a price or an action. The overloads
 * end in two that draw: one walks a loot table and gives up on a missing name, the other copies a
 * rolled loot's entries. Both build the dialog on demand, clear it, draw, set the title and open
 * it. Clearing also drops the button's action, so prices and actions are attached after the
 * drawing, and only while the dialog is open.
 */
#include "screens/loot/loot_preview_popup_presenter.h"

#include "commands/economy/wallet_rpc_system.h"
#include "core/log/log.h"
#include "ui/text/amount_strings.h"
#include "ui/widgets/list_presenter.h"

namespace quarn {
namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

/// A line that names nothing stops the show: a preview that leaves part of a price's worth out
/// would mislead the buyer.
struct MissingContent {
  // Kind and id together, worded to end the log line: "tower T" is logged as "Loot 'L' names no
  // tower T".
  std::string What;
};

}  // namespace

// Builds the dialog on first use and keeps it. `_view` is a QPointer, so it turns null if the item
// is destroyed and the next show builds another; a failed build leaves it null and is tried again.
bool LootPreviewPopupPresenter::Make() {
  if (_view) return true;
  QQuickItem* item = _ports.Assets.Instantiate(Address, &_ports.DialogLayer, true);
  _view = item ? FindView<LootPreviewPopupView>(*item) : nullptr;
  if (!_view) {
    if (item) item->deleteLater();
    Log::Error("No loot preview at '{}'", Address);
    return false;
  }
  _view->setVisible(false);
  _view->SubscribeCloseButtons(_view->ButtonsNamed("close"));
  if (auto* button = qobject_cast<ButtonView*>(FindItem(*_view, "preview.action")))
    button->SetOnClick([view = _view] {
      // The captured copy is a QPointer too, so a click after the view is gone does nothing.
      // RunAction reads the current action at the click, so this one handler serves later shows as
      // well.
      if (view) view->RunAction();
    });
  return true;
}

LootPreviewPopupView::Entry LootPreviewPopupPresenter::TowerEntry(
    const TowerLootEntity& line) const {
  LootPreviewPopupView::Entry entry{.Amount = Q(AmountText(line.MinAmount, line.MaxAmount))};
  if (line.IsTarget) {
    // A target line without an id keeps its amount and an empty icon; an id that finds no tower
    // throws instead.
    if (line.TowerId.empty()) return entry;
    const TowerEntity* tower = _ports.GameData.Towers.Get(line.TowerId);
    if (!tower) throw MissingContent{"tower " + line.TowerId};
    entry.Icon = Q(tower->IconAddress);
    return entry;
  }
  if (line.AvailableQualities.empty()) return entry;
  const auto& frames = _ports.GameData.Settings.AssetSettings.TowerFrames.TowerLootPreview;
  // The first listed quality alone picks the frame, whatever others the line allows.
  const auto found = frames.find(line.AvailableQualities.front());
  if (found == frames.end())
    throw MissingContent{"preview frame " + std::string(EnumName(line.AvailableQualities.front()))};
  entry.Icon = Q(found->second);
  entry.Unknown = true;
  return entry;
}

void LootPreviewPopupPresenter::UpdatePreview(const LootEntity& loot) {
  // A throw below leaves the entries half drawn; the calling Show then returns before ShowPopup,
  // and the next drawing clears them.
  _view->Clear();
  for (const ItemLootEntity& line : loot.Items) {
    const ItemEntity* item = _ports.GameData.Items.Get(line.ItemId);
    if (!item) throw MissingContent{"item " + line.ItemId};
    _view->AddItem({Q(item->IconAddress), Q(AmountText(line.MinAmount, line.MaxAmount))});
  }
  for (const TowerLootEntity& line : loot.Towers) _view->AddTower(TowerEntry(line));
}

void LootPreviewPopupPresenter::DrawRolled(const LootModel& loot) {
  _view->Clear();
  // Clear leaves the shown flag alone, so a button from an earlier show is hidden here. SetPrice
  // turns it back on for a priced roll.
  _view->SetActiveActionButton(false);
  for (const ItemLootModel& item : loot.Items)
    if (item.Item) _view->AddItem({Q(item.Item->IconAddress), Q(AmountText(item.Amount))});
  for (const TowerLootModel& tower : loot.Towers)
    if (tower.Tower) _view->AddTower({Q(tower.Tower->IconAddress), Q(AmountText(tower.Amount))});
}

// Must follow the drawing, whose Clear resets the action and the interactable flag. Whether the
// player can pay is read once, here, and decides the label, the button's state and its action
// together.
void LootPreviewPopupPresenter::SetPrice(const PriceGroup& price, Action buy) {
  const bool canPay = CanPay(_ports.Wallets, _ports.PlayerId, price);
  _view->SetActionButtonText(Q(_ports.Prices.Convert(price, canPay)));
  _view->SetActiveActionButton(true);
  _view->SetInteractableActionButton(canPay);
  if (!canPay) {
    _view->SetActionButtonOnClick(nullptr);
    return;
  }
  _view->SetActionButtonOnClick([this, buy = std::move(buy)] {
    if (buy) buy();
    Hide();
  });
}

void LootPreviewPopupPresenter::Show(const LootEntity& loot, bool actionShown,
                                     const std::string& title) {
  if (!Make()) return;
  try {
    UpdatePreview(loot);
  } catch (const MissingContent& missing) {
    Log::Error("[LootPreview] Loot '{}' names no {}", loot.Id, missing.What);
    return;
  }
  _view->SetActiveActionButton(actionShown);
  _view->SetTitle(Q(title));
  _view->ShowPopup();
}

void LootPreviewPopupPresenter::Show(const LootEntity& loot, const std::string& title,
                                     const std::string& buttonText, bool actionShown,
                                     Action action) {
  Show(loot, actionShown, title);
  if (!IsShown()) return;
  // A hidden button's action would run without closing the dialog; a shown one runs the action
  // first, then hides.
  _view->SetActionButtonOnClick([this, actionShown, action = std::move(action)] {
    if (action) action();
    if (actionShown) Hide();
  });
  _view->SetActionButtonText(Q(buttonText));
}

void LootPreviewPopupPresenter::Show(const LootEntity& loot, const PriceGroup& price,
                                     const std::string& title, Action buy) {
  Show(loot, true, title);
  if (IsShown()) SetPrice(price, std::move(buy));
}

void LootPreviewPopupPresenter::Show(const ShopItemEntity& item, const std::string& title,
                                     Action buy) {
  Show(item.Loot, item.PriceGroup, title, std::move(buy));
}

void LootPreviewPopupPresenter::Show(const LootModel& loot, const std::string& title) {
  if (!Make()) return;
  DrawRolled(loot);
  _view->SetTitle(Q(title));
  _view->ShowPopup();
}

void LootPreviewPopupPresenter::Show(const LootModel& loot, const PriceGroup& price,
                                     const std::string& title, Action buy) {
  if (loot.LootId.empty()) {
    Show(loot, title);
  } else {
    const LootEntity* table = _ports.GameData.Loots.Get(loot.LootId);
    if (!table) {
      Log::Error("[LootPreview] No loot table '{}'", loot.LootId);
      return;
    }
    bool drawnAtRandom = false;
    // One line that is not single is enough to show the whole table's ranges. A table without
    // tower lines shows the exact roll, even if its items have ranges.
    for (const TowerLootEntity& line : table->Towers) drawnAtRandom |= !line.IsSingle;
    if (drawnAtRandom)
      Show(*table, true, title);
    else
      Show(loot, title);
  }
  if (IsShown()) SetPrice(price, std::move(buy));
}

void LootPreviewPopupPresenter::Show(std::string_view lootId, const std::string& title) {
  const LootEntity* table = _ports.GameData.Loots.Get(lootId);
  if (!table) {
    Log::Error("[LootPreview] No loot table '{}'", lootId);
    return;
  }
  Show(*table, false, title);
}

void LootPreviewPopupPresenter::Hide() {
  if (_view) _view->HidePopup(false);
}

}  // namespace quarn
