#pragma once

#include <functional>

#include <QPointer>

#include "battle/state/local_context.h"
#include "screens/progress/battle_pass_presenter.h"
#include "screens/progress/coop_tickets_presenter.h"
#include "screens/progress/quests_presenter.h"

namespace quarn {

/// Puts the quests' and the battle pass's buttons and the co-op tickets along the top of the
/// battle tab's page, each time the page is made.
class BattleTabPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Screens/progress/BattleTabStrip";
  using PageOf = std::function<QQuickItem*(MenuType tab)>;

  struct Ports {
    const StreamBase<MenuType>& TabOpened;
    AssetLoader& Assets;
    QuestsPresenter& Quests;
    BattlePassPresenter& BattlePass;
    CoopTicketsPresenter& Tickets;
    ButtonClickSystem& Clicks;
  };

  BattleTabPresenter(const Ports& ports, PageOf page) : _ports(ports), _page(std::move(page)) {}
  /// The strip goes with its presenters: its buttons call them.
  ~BattleTabPresenter() { delete _view.data(); }

  void Start();

  QQuickItem* View() const { return _view; }

 private:
  void Follow(MenuType tab);

  Ports _ports;
  PageOf _page;
  QPointer<QQuickItem> _view;
  Subscription _opening;
};

}  // namespace quarn
