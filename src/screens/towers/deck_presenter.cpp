#include "screens/towers/deck_presenter.h"

#include <algorithm>
#include <utility>

#include "commands/profile/progress_records.h"
#include "core/text/enum_keys.h"
#include "engine/text/localized_texts.h"
#include "engine/window/game_window.h"
#include "ui/widgets/list_presenter.h"

namespace quarn {
namespace {

template <class View>
View* Find(QQuickItem& root, const QString& name) {
  QQuickItem* item = FindItem(root, name);
  return item ? qobject_cast<View*>(item) : nullptr;
}

/// Towers not owned, in the collection's order: by quality, then by id.
std::vector<const TowerEntity*> ClosedTowers(const Repository<TowerEntity>& towers,
                                             const PrivateOnlineContext& account) {
  std::vector<const TowerEntity*> closed;
  for (const TowerEntity& tower : towers)
    if (!account.FindCard(tower.Id)) closed.push_back(&tower);
  std::ranges::stable_sort(closed, [](const TowerEntity* a, const TowerEntity* b) {
    return a->Quality != b->Quality ? a->Quality < b->Quality : a->Id < b->Id;
  });
  return closed;
}

}  // namespace

DeckPresenter::DeckPresenter(const DeckPorts& ports)
    : _ports(ports),
      _opened(ports.Settings.TowerSettings, ports.Settings.AssetSettings.TowerFrames.LargeFrames,
              ports.Clicks,
              [this](const TowerEntity& tower) { _ports.Popup.ShowDescription(tower); }),
      _closed(ports.Settings.TowerSettings, ports.Settings.AssetSettings.TowerFrames.MediumFrames,
              ports.Clicks,
              [this](const TowerEntity& tower) { _ports.Popup.ShowDescription(tower); }),
      _slots(&ports.Settings.AssetSettings.TowerFrames.MediumFrames) {}

DeckPresenter::~DeckPresenter() {
  if (_filling != HandlerToken::None) _ports.Updates.Remove(_filling);
}

void DeckPresenter::Start() {
  _tabs = _ports.MainMenu.TabOpened().Subscribe([this](MenuType tab) {
    if (tab == MenuType::Deck && !_view) Make();
  });
  _opening = _ports.Menus.Opening().Subscribe([this](MenuType menu) { Leave(menu); });
  _picks = _ports.DeckTowers.Stream().Subscribe([this](const TowerEntity* t) { ShowPick(t); });
  // Before the sync of the same command: the slot it changed turns over, and the sync's redraw
  // of the deck finds nothing left to draw.
  _completed = _ports.Completed.Subscribe([this](const RpcCommandData& record) {
    if (!_view) return;
    if (record.Is<SelectTowerBattleSetCommandData>())
      DrawDeck();
    else if (const auto* placed = record.As<SetTowerToCurrentSetCommandData>())
      RedrawTower(placed->TowerId);
    else if (const auto* upgraded = record.As<UpgradeTowerCommandData>())
      RedrawTower(upgraded->TowerId);
  });
  _syncs = _ports.Syncs.Subscribe([this](SyncFlag flag) {
    if (!_view) return;
    if (SharesBit(flag, SyncFlag::TowerCollection)) {
      DrawCollection(/*now=*/true);
      DrawDeck();  // a deck's tower won since the last draw
    } else if (SharesBit(flag, SyncFlag::Language)) {
      DrawClosedQualities();
      _view->SetCritText(QString::fromStdString(_ports.Descriptions.CritLabel()));
    }
  });
}

void DeckPresenter::Leave(MenuType menu) {
  if (menu != MenuType::Deck && _ports.Local.SelectedTower) _ports.DeckTowers.Reset();
}

void DeckPresenter::Make() {
  QQuickItem* page = _ports.MainMenu.Page(MenuType::Deck);
  if (!page) return;
  // The last page went with its menu, and its cards with it.
  _openedCards.clear();
  _closedCards.clear();
  QQuickItem* item = _ports.Assets.Instantiate(Address, page, /*withLocalizedText=*/true);
  _view = item ? FindView<DeckView>(*item) : nullptr;
  if (!_view) return;
  for (int i = 0; i < DeckSize; ++i) {
    if (auto* slot = Find<ButtonView>(*_view, QStringLiteral("deck.slot.%1").arg(i)))
      _ports.Clicks.Set(*slot, [this, i] { ClickSlot(i); });
    if (auto* tab = Find<ButtonView>(*_view, QStringLiteral("deck.tab.%1").arg(i))) {
      tab->SetInteractable(std::ranges::any_of(
          _ports.Account.TowerSets, [i](const TowerBattleSet& set) { return set.Index == i; }));
      _ports.Clicks.Set(*tab, [this, i] {
        _ports.DeckTabs.Select(i);
        if (_view) _view->SetSelectedDeck(i);  // at once, before the deck is drawn anew
      });
    }
  }
  if (auto* close = Find<ButtonView>(*_view, "select.close"))
    _ports.Clicks.Set(*close, [this] { _ports.DeckTowers.Reset(); });
  // The pick's hint and its cancel are hidden as the page is made, so its fill passed them by.
  if (QQuickItem* select = FindItem(*_view, "select"))
    FillEveryLocalizedText(*select, _ports.Texts);
  // The cards come on the frames after the page's: the page alone fills this one.
  DrawCollection(/*now=*/false);
  DrawDeck();
  ShowPick(_ports.Local.SelectedTower);
}

void DeckPresenter::ClickSlot(int index) {
  if (_ports.Local.SelectedTower) return _ports.DeckTowers.SetToCurrentTowerSet(index);
  const auto& towers = _ports.Account.SelectedTowerSet().Towers;
  if (index >= static_cast<int>(towers.size()) || !towers[index]) return;
  QQuickItem* slot = _view ? FindItem(*_view, QStringLiteral("deck.slot.%1").arg(index)) : nullptr;
  if (slot && !slot->property("detailedDescription").toBool())
    _ports.Popup.ShowShortDescription(*towers[index]);
  else
    _ports.Popup.ShowDescription(*towers[index]);
}

TowerElementView* DeckPresenter::Slot(int index) const {
  return Find<TowerElementView>(*_view, QStringLiteral("deck.card.%1").arg(index));
}

void DeckPresenter::ForEachSlot(
    const std::function<void(TowerElementView& slot, const TowerModel& card)>& visit) const {
  const PrivateOnlineContext& account = _ports.Account;
  const auto& towers = account.SelectedTowerSet().Towers;
  for (int i = 0; i < DeckSize && i < static_cast<int>(towers.size()); ++i) {
    TowerElementView* slot = Slot(i);
    // A slot without a card keeps what it showed.
    const TowerModel* card = towers[i] ? account.FindCard(towers[i]->Id) : nullptr;
    if (slot && card) visit(*slot, *card);
  }
}

void DeckPresenter::DrawDeck() {
  _view->SetSelectedDeck(_ports.Account.SelectedTowerSetIndex);
  _view->SetCritText(QString::fromStdString(_ports.Descriptions.CritLabel()));
  ForEachSlot([this](TowerElementView& slot, const TowerModel& card) {
    if (slot.TowerId().toStdString() != card.Entity->Id) _slots.Draw(slot, card);
  });
}

void DeckPresenter::RedrawTower(std::string_view towerId) {
  ForEachSlot([&](TowerElementView& slot, const TowerModel& card) {
    if (card.Entity->Id == towerId || slot.TowerId().toStdString() == towerId)
      _slots.RedrawTower(slot, card);
  });
}

void DeckPresenter::DrawCollection(bool now) {
  if (_filling != HandlerToken::None || (now && FillCollection())) return;
  // Not now: the frame under way has the page to lay out, so the cards start on the next one.
  _waitAFrame = !now;
  _filling = _ports.Updates.Add([this] {
    if (std::exchange(_waitAFrame, false)) return;
    if (_view && !FillCollection()) return;
    _ports.Updates.Remove(_filling);
    _filling = HandlerToken::None;
  });
}

bool DeckPresenter::FillCollection() {
  QQuickItem* opened = FindItem(*_view, "collection.opened");
  QQuickItem* closed = FindItem(*_view, "collection.closed");
  if (!opened || !closed) return true;
  int budget = CardsPerFrame;
  bool complete = true;
  // Null when this frame has made its share (and the collection is not complete), or when there
  // is no card template (logged by the loader).
  auto spawn = [&](QQuickItem& container, int position) -> TowerCardView* {
    if (budget == 0) {
      complete = false;
      return nullptr;
    }
    --budget;
    QQuickItem* item = _ports.Assets.Instantiate(CardAddress, &container, false);
    auto* card = item ? FindView<TowerCardView>(*item) : nullptr;
    if (!card) {
      if (item) item->deleteLater();
      return nullptr;
    }
    // Into its place among the cards before it, so that the grid keeps the list's order.
    const QList<QQuickItem*> children = container.childItems();
    if (position < children.size() - 1) card->stackBefore(children[position]);
    return card;
  };

  // Towers won since: their closed cards go.
  for (auto it = _closedCards.begin(); it != _closedCards.end();) {
    if (_ports.Account.FindCard(it->first)) {
      if (it->second) it->second->deleteLater();
      it = _closedCards.erase(it);
    } else {
      ++it;
    }
  }

  // Owned cards first, as they come first on the screen; each made in list order, so that the
  // cards before it are always there.
  const auto& cards = _ports.Account.Towers;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const TowerModel& model = cards[i];
    if (!model.Entity) continue;
    if (const auto found = _openedCards.find(model.Entity->Id);
        found != _openedCards.end() && found->second) {
      _opened.Update(*found->second, model);
    } else if (TowerCardView* card = spawn(*opened, static_cast<int>(i))) {
      _opened.Draw(*card, model);
      _openedCards[model.Entity->Id] = card;
    }
  }

  const auto closedTowers = ClosedTowers(_ports.Towers, _ports.Account);
  for (std::size_t i = 0; i < closedTowers.size() && complete; ++i) {
    const TowerEntity& tower = *closedTowers[i];
    if (_closedCards.contains(tower.Id)) continue;
    if (TowerCardView* card = spawn(*closed, static_cast<int>(i))) {
      _closed.Draw(*card, tower);
      _closedCards[tower.Id] = card;
    }
  }
  DrawClosedQualities();
  _view->SetClosedTitleShown(!closedTowers.empty());
  return complete;
}

void DeckPresenter::DrawClosedQualities() {
  for (const auto& [id, card] : _closedCards) {
    const TowerEntity* tower = _ports.Towers.Get(id);
    if (card && tower)
      card->SetLevel(QString::fromStdString(_ports.Texts.Get(GetNameResource(tower->Quality))));
  }
}

void DeckPresenter::ShowPick(const TowerEntity* tower) {
  if (!_view) return;
  const TowerModel* card = tower ? _ports.Account.FindCard(tower->Id) : nullptr;
  if (card) {
    // The picked card opens the tower picked now, not the first one ever picked.
    if (auto* view = Find<TowerCardView>(*_view, "select.card")) _opened.Draw(*view, *card);
  }
  _view->SetSelecting(card != nullptr);
}

}  // namespace quarn
