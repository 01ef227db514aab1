#pragma once

#include <string_view>

#include "screens/loot/cards_chest_popup_presenter.h"
#include "ui/menus/main_menu/battle_tab_item.h"
#include "ui/wallet/coin_sources.h"
#include "ui/wallet/header_views.h"

namespace quarn {

/// The runes gathered towards the next watch chest, as a bar out of a chest's price. It is one of
/// the money counters, so runes earned fly into it; it never counts, the bar moves at once.
class CardsChestProgressView : public quarn::MoneyView {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int requiredAmount READ RequiredAmount NOTIFY requiredAmountChanged)

 public:
  using MoneyView::MoneyView;
  using MoneyView::SetAmount;

  void SetAmount(int amount, bool /*animated*/) override { MoneyView::SetAmount(amount, false); }

  int RequiredAmount() const { return _requiredAmount; }
  void SetRequiredAmount(int amount) {
    if (amount == _requiredAmount) return;
    _requiredAmount = amount;
    emit requiredAmountChanged();
  }

 signals:
  void requiredAmountChanged();

 private:
  int _requiredAmount = 0;
};

/// Puts the watch chest's button on the battle tab each time the tab's page is made: its bar runs
/// to a chest's price, and a tap opens the chest's dialog.
class CardsChestProgressPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Screens/loot/CardsChestButton";
  using PageOf = BattleTabItem::PageOf;

  struct Ports {
    const StreamBase<MenuType>& TabOpened;
    AssetLoader& Assets;
    ButtonClickSystem& Clicks;
    CardsChestPopupPresenter& Popup;
    CoinSourceService& CoinSources;  // what the chest's dialog gives flies from the chest
    int RequiredAmount;              // runes a chest
  };

  CardsChestProgressPresenter(const Ports& ports, PageOf page)
      : _ports(ports), _button(Address, ports.Assets, std::move(page)) {}

  void Start();

  QQuickItem* View() const { return _button.Item(); }

 private:
  void Wire(QQuickItem& button);

  Ports _ports;
  BattleTabItem _button;
};

}  // namespace quarn
