#pragma once

#include "screens/progress/battle_pass_presenter.h"
#include "screens/progress/coop_tickets_presenter.h"
#include "screens/progress/quests_presenter.h"
#include "ui/menus/main_menu/battle_tab_item.h"

namespace quarn {

/// Puts the quests' and the battle pass's buttons and the co-op tickets along the top of the
/// battle tab's page, each time the page is made.
class BattleTabPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Screens/progress/BattleTabStrip";
  using PageOf = BattleTabItem::PageOf;

  struct Ports {
    const StreamBase<MenuType>& TabOpened;
    AssetLoader& Assets;
    QuestsPresenter& Quests;
    BattlePassPresenter& BattlePass;
    CoopTicketsPresenter& Tickets;
    ButtonClickSystem& Clicks;
  };

  BattleTabPresenter(const Ports& ports, PageOf page)
      : _ports(ports), _strip(Address, ports.Assets, std::move(page)) {}

  void Start();

  QQuickItem* View() const { return _strip.Item(); }

 private:
  void Wire(QQuickItem& strip);

  Ports _ports;
  BattleTabItem _strip;
};

}  // namespace quarn
