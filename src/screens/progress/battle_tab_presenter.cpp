#include "screens/progress/battle_tab_presenter.h"

#include "ui/widgets/list_presenter.h"

namespace quarn {

void BattleTabPresenter::Start() {
  _opening = _ports.TabOpened.Subscribe([this](MenuType tab) { Follow(tab); });
}

void BattleTabPresenter::Follow(MenuType tab) {
  if (tab != MenuType::Main) return;
  QQuickItem* page = _page(tab);
  if (!page || (_view && _view->parentItem() == page)) return;
  _view = _ports.Assets.Instantiate(Address, page, /*withLocalizedText=*/true);
  if (!_view) return;
  WalkItems(*_view, [this](QQuickItem& item) {
    if (auto* quests = qobject_cast<OpenQuestsButton*>(&item)) _ports.Quests.AddOpenButton(*quests);
    if (auto* tickets = qobject_cast<CoopTicketsView*>(&item)) _ports.Tickets.Add(*tickets);
  });
  if (auto* pass = qobject_cast<ButtonView*>(FindItem(*_view, "battlePass")))
    _ports.Clicks.Set(*pass, [this] { _ports.BattlePass.OpenPopup(); });
}

}  // namespace quarn
