#include "screens/loot/cards_chest_progress.h"

#include "engine/window/game_window.h"
#include "ui/widgets/list_presenter.h"

namespace quarn {

void CardsChestProgressPresenter::Start() {
  _opening = _ports.TabOpened.Subscribe([this](MenuType tab) { Follow(tab); });
}

void CardsChestProgressPresenter::Follow(MenuType tab) {
  if (tab != MenuType::Main) return;
  QQuickItem* page = _page(tab);
  if (!page || (_view && _view->parentItem() == page)) return;
  // Made while the tab opens: the header's presenter draws its bar once the menu has opened.
  _view = _ports.Assets.Instantiate(Address, page, /*withLocalizedText=*/true);
  if (!_view) return;
  if (auto* progress = FindView<CardsChestProgressView>(*_view))
    progress->SetRequiredAmount(_ports.RequiredAmount);
  if (auto* button = qobject_cast<ButtonView*>(_view.data()))
    _ports.Clicks.Set(*button, [this] { _ports.Popup.ShowCardsChestPopup(); });
}

}  // namespace quarn
