/*
 * Wires a battle tab strip each time `_strip` hands one to Wire: quest buttons and ticket panels
 * are found by type and passed to their presenters, the battle pass button by its name
 * "battlePass".
 */
#include "screens/progress/battle_tab_presenter.h"

#include "ui/widgets/list_presenter.h"

namespace quarn {

void BattleTabPresenter::Start() {
  _strip.Start(_ports.TabOpened, [this](QQuickItem& strip) { Wire(strip); });
}

void BattleTabPresenter::Wire(QQuickItem& strip) {
  WalkItems(strip, [this](QQuickItem& item) {
    if (auto* quests = qobject_cast<OpenQuestsButton*>(&item)) _ports.Quests.AddOpenButton(*quests);
    if (auto* tickets = qobject_cast<CoopTicketsView*>(&item)) _ports.Tickets.Add(*tickets);
  });
  if (auto* pass = qobject_cast<ButtonView*>(FindItem(strip, "battlePass")))
    _ports.Clicks.Set(*pass, [this] { _ports.BattlePass.OpenPopup(); });
}

}  // namespace quarn
