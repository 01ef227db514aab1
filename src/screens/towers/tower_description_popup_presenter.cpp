/*
 * Runs one dialog that is made on first use, kept, and redrawn for whichever tower is asked for.
 * The show methods get a model from the description service and hand it to Draw, which stores it
 * with the characteristic rows. DrawCells then builds the visible cells from that stored state,
 * and runs again whenever a hold button changes. Start has to be called for an open dialog to
 * follow changes in the collection.
 */
#include "screens/towers/tower_description_popup_presenter.h"

#include <QVariantMap>

#include "commands/cards/card_levels.h"
#include "engine/text/localized_texts.h"
#include "engine/window/game_window.h"
#include "ui/common/hold_view.h"
#include "ui/widgets/list_presenter.h"

namespace quarn {
namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

void TowerDescriptionPopupPresenter::Start() {
  _syncs = _ports.Syncs.Subscribe([this](SyncFlag flag) {
    // A level won while the dialog is open: the same card, a level up, with its new price.
    if (!IsShown() || !_model || !_model->Tower.Card || !SharesBit(flag, SyncFlag::TowerCollection))
      return;
    // Looked up again by id, because the stored model holds a copy of the card with its old level.
    if (const TowerModel* card = _ports.Account.FindCard(_model->Tower.Tower->Id))
      ShowDescription(*card);
  });
}

// Returns false when the dialog can't be made; Draw then gives up, and the next showing tries
// again. The listeners are set once, here, so they read the stored model when they run instead of
// capturing a tower.
bool TowerDescriptionPopupPresenter::Make() {
  if (_view) return true;
  // Made closed, so that the first showing opens it and fills its hidden parts' texts.
  _view = MakeDialog<TowerDescriptionPopupView>(_ports.Assets, Address, _ports.DialogLayer);
  if (!_view) return false;
  _view->SubscribeCloseButtons(_view->ButtonsNamed("close"));
  if (auto* button = qobject_cast<ButtonView*>(FindItem(*_view, "popup.use")))
    _ports.Clicks.Set(*button, [this] {
      // Only an owned card can be picked for the deck.
      if (!_model || !_model->Tower.Card) return;
      _ports.DeckTowers.SelectToCache(*_model->Tower.Tower);
      Hide();
    });
  if (auto* button = qobject_cast<ButtonView*>(FindItem(*_view, "popup.upgrade")))
    _ports.Clicks.Set(*button, [this] {
      // Nothing is redrawn here: the new level arrives through the subscription made in Start.
      if (_model) _ports.Upgrades.Upgrade(_model->Tower.Tower->Id);
    });
  // The hold buttons act while held, with no click.
  if (auto* hold = qobject_cast<HoldView*>(FindItem(*_view, "popup.hold.upgrade")))
    hold->SetHoldChangeListener([this](bool held) { SetShowUpgrade(held); });
  if (auto* hold = qobject_cast<HoldView*>(FindItem(*_view, "popup.hold.powerup")))
    hold->SetHoldChangeListener([this](bool held) { SetShowPowerUp(held); });
  return true;
}

void TowerDescriptionPopupPresenter::Hide() {
  // IsShown is false while there is no view, so the pointer is valid past this check.
  if (IsShown()) _view->HidePopup(false);
}

void TowerDescriptionPopupPresenter::ShowDescription(const TowerModel& card) {
  // The service dereferences the entity to build the description, so a card without one shows
  // nothing.
  if (!card.Entity) return;
  _ports.Analytics.LogFirstTowerClick(card.Entity->Id);
  Draw(_ports.Descriptions.GetTowerDescription(card), true, true, true);
}

void TowerDescriptionPopupPresenter::ShowDescription(const TowerEntity& tower) {
  // An owned tower takes the card's path and gets its actions. Otherwise the short model leaves
  // CanBeUpgraded false and canSelect is passed as false, so the characteristics come without
  // either action.
  if (const TowerModel* card = _ports.Account.FindCard(tower.Id)) return ShowDescription(*card);
  Draw(_ports.Descriptions.GetTowerShortDescription(tower), true, false, true);
}

void TowerDescriptionPopupPresenter::ShowShortDescription(const TowerEntity& tower) {
  Draw(_ports.Descriptions.GetTowerShortDescription(tower), false, false, false);
}

void TowerDescriptionPopupPresenter::Draw(const TowerDescriptionPopupViewModel& model,
                                          bool detailed, bool canSelect, bool drawRows) {
  if (!Make()) return;
  // Read before anything changes: a redraw of an open dialog must keep the held buttons' state and
  // must not open it a second time.
  const bool opening = !IsShown();
  // A hold that ended while the dialog was away must not colour the next showing.
  if (opening) {
    _upgradeHeld = _powerUpHeld = false;
    // In the language of the moment, its hidden parts too: the dialog is made hidden, and its
    // buttons come and go with the card shown.
    FillEveryLocalizedText(*_view, _ports.Texts);
  }
  // Stored before DrawCells, which reads the model and the rows from the members.
  _model = model;
  _upgradesByDefault = model.CanBeUpgraded;
  if (drawRows) _rows = _ports.Descriptions.GetTowerCharacteristicsDescriptions(*model.Tower.Tower);
  QQuickItem* cardItem = FindItem(*_view, "popup.card");
  if (auto* card = cardItem ? qobject_cast<TowerCardView*>(cardItem) : nullptr) {
    if (model.Tower.Card)
      _cards.Draw(*card, *model.Tower.Card);
    else
      _cards.Draw(*card, *model.Tower.Tower);
  }
  _view->Show({Q(model.Tower.Name), Q(model.Tower.Description), Q(model.Tower.Quality)},
              {detailed, canSelect && detailed, model.CanBeUpgraded, model.CanPay,
               Q(model.UpgradePricePresentation)});
  DrawCells();
  // Comes last, so that the dialog opens with its content already set.
  if (opening) _view->ShowPopup();
}

void TowerDescriptionPopupPresenter::SetShowUpgrade(bool held) {
  _upgradeHeld = held;
  DrawCells();
}

void TowerDescriptionPopupPresenter::SetShowPowerUp(bool held) {
  _powerUpHeld = held;
  DrawCells();
}

void TowerDescriptionPopupPresenter::DrawCells() {
  // There is nothing to draw from until the first Draw has stored a model.
  if (!_view || !_model) return;
  const bool showUpgrades = _upgradeHeld || _upgradesByDefault;
  // The upgrade text is set only in a model built from a card; without it the plain crit text
  // stays, even while the button is held.
  const std::string& crit = showUpgrades && _model->CriticalUpgradeText
                                ? *_model->CriticalUpgradeText
                                : _model->CriticalText;
  _view->SetCritText(Q(crit));
  QVariantList cells;
  for (const CharacteristicDescriptionViewModel& row : _rows) {
    QString extra;
    int kind = 0;
    // The power-up hold wins over the upgrade increments. While it lasts, a row with no power-up
    // value shows no extra at all, even if a card level would add to it.
    if (_powerUpHeld) {
      if (row.PowerUpValue && !row.PowerUpValue->empty()) {
        extra = Q(*row.PowerUpValue);
        kind = 2;
      }
    } else if (showUpgrades && row.UpgradeValue && !row.UpgradeValue->empty()) {
      extra = Q(*row.UpgradeValue);
      kind = 1;
    }
    cells.append(QVariantMap{{"name", Q(row.Name)},
                             {"icon", Q(row.IconAddress)},
                             {"value", Q(row.Value)},
                             {"extra", extra},
                             {"extraKind", kind}});
  }
  _view->SetCells(std::move(cells));
}

}  // namespace quarn
