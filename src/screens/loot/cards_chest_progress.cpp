#include "screens/loot/cards_chest_progress.h"

#include "ui/widgets/list_presenter.h"

namespace quarn {

void CardsChestProgressPresenter::Start() {
  // Made while the tab opens: the header's presenter draws its bar once the menu has opened.
  _button.Start(_ports.TabOpened, [this](QQuickItem& button) { Wire(button); });
}

void CardsChestProgressPresenter::Wire(QQuickItem& item) {
  if (auto* progress = FindView<CardsChestProgressView>(item))
    progress->SetRequiredAmount(_ports.RequiredAmount);
  if (auto* coins = FindView<CoinSourceView>(item)) _ports.CoinSources.Register(*coins);
  if (auto* button = qobject_cast<ButtonView*>(&item))
    _ports.Clicks.Set(*button, [this] { _ports.Popup.ShowCardsChestPopup(); });
}

}  // namespace quarn
