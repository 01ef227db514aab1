#pragma once

#include <functional>

#include <QPointer>

#include "battle/state/local_context.h"
#include "core/streams/stream.h"
#include "screens/shop/main_shop_presenter.h"

namespace quarn {

/// Puts the shop in the shop tab's page when the tab opens, and has it drawn there. The page goes
/// with the main menu, and the shop with it.
class ShopScreenPresenter : Pinned {
 public:
  static constexpr std::string_view Address = "Brindlemoor/Screens/shop/ShopScreen";
  using PageOf = std::function<QQuickItem*(MenuType menu)>;  // null while the tab has none

  struct Ports {
    const StreamBase<MenuType>& TabOpened;  // the main menu's
    AssetLoader& Assets;
    MainShopPresenter& MainShop;
    StaticShopSectionPresenter& StaticShop;
    const SyncStream& Syncs;
  };

  ShopScreenPresenter(const Ports& ports, PageOf page) : _ports(ports), _page(std::move(page)) {}
  /// The screen goes with its presenters: its cards call them.
  ~ShopScreenPresenter() { delete _view.data(); }

  void Start();

  /// Builds the next part of the shop into the tab's page before the tab opens, for a quiet
  /// frame: the screen, its own sections, then the timed sections. True while parts remain; false
  /// at once without a page.
  bool BuildAhead();

  QQuickItem* View() const { return _view; }

 private:
  void Follow(MenuType menu);

  Ports _ports;
  PageOf _page;
  QPointer<QQuickItem> _view;
  int _drawn = 0;  // of the screen's two kinds of sections, how many are drawn in `_view`
  Subscription _opening;
  Subscription _syncs;
};

}  // namespace quarn
