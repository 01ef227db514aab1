#pragma once

#include <functional>
#include <string_view>

#include <QPointer>
#include <QQuickItem>

#include "battle/state/local_context.h"
#include "core/streams/stream.h"
#include "engine/assets/asset_loader.h"

namespace quarn {

/// A template that stands on the battle tab's page: made there each time the tab opens on a page
/// it isn't on yet (the page goes with the menu), and handed to `wire`. It goes with its owner,
/// whose presenters its buttons call.
class BattleTabItem : Pinned {
 public:
  using PageOf = std::function<QQuickItem*(MenuType tab)>;
  using Wire = std::function<void(QQuickItem& item)>;

  BattleTabItem(std::string_view address, AssetLoader& assets, PageOf page)
      : _address(address), _assets(assets), _page(std::move(page)) {}
  ~BattleTabItem() { delete _item.data(); }

  void Start(const StreamBase<MenuType>& tabOpened, Wire wire) {
    _wire = std::move(wire);
    _opening = tabOpened.Subscribe([this](MenuType tab) { Follow(tab); });
  }

  QQuickItem* Item() const { return _item; }

 private:
  void Follow(MenuType tab) {
    if (tab != MenuType::Main) return;
    QQuickItem* page = _page(tab);
    if (!page || (_item && _item->parentItem() == page)) return;
    _item = _assets.Instantiate(_address, page, /*withLocalizedText=*/true);
    if (_item && _wire) _wire(*_item);
  }

  std::string_view _address;
  AssetLoader& _assets;
  PageOf _page;
  Wire _wire;
  QPointer<QQuickItem> _item;
  Subscription _opening;
};

}  // namespace quarn
