#pragma once

#include <QPointer>

#include "battle/state/open_menu_system.h"
#include "engine/assets/asset_loader.h"
#include "meta/analytics/menu_analytics_system.h"
#include "ui/menus/main_menu/main_menu_view.h"
#include "ui/widgets/button_click_system.h"

namespace quarn {

/// Shows the main menu's frame for the three menus of its tabs, and opens a tab's menu when the
/// tab is pressed. Each tab has a page of its own, which that tab's screens fill: a screen puts
/// itself into `Page(tab)` when `TabOpened` names its tab, and goes with the menu when the menu
/// goes (for a battle or the splash). The first opening of the shop and of the deck, by a tab or
/// by the game, is counted once per install.
class MainMenuPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Ui/menus/main_menu/MainMenuScreen";

  MainMenuPresenter(OpenMenuSystem& menus, MainMenuAnalyticsSystem& analytics, AssetLoader& assets,
                    ButtonClickSystem& clicks, QQuickItem& layer);

  void Start();

  MainMenuView* View() const { return _view; }

  /// The page of a tab's menu (Shop, Main for the battle tab, Deck) while the main menu is shown;
  /// null otherwise.
  QQuickItem* Page(MenuType tab) const;

  /// A tab's menu, once the main menu shows it and its page exists.
  const StreamBase<MenuType>& TabOpened() const { return _tabOpened; }

 private:
  void Follow(MenuType menu);
  void Make();

  OpenMenuSystem& _menus;
  MainMenuAnalyticsSystem& _analytics;
  AssetLoader& _assets;
  ButtonClickSystem& _clicks;
  QQuickItem& _layer;
  QPointer<MainMenuView> _view;
  Subscription _opening;
  StreamBase<MenuType> _tabOpened;
};

}  // namespace quarn
