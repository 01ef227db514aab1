/*
 * Fills a card view from an owned card or from a bare tower record. Both ways share DrawTower for
 * identity, frame and click, then set level and copies themselves; Update redoes just that second
 * part on a view already drawn.
 */
#include "screens/towers/tower_card_presenter.h"

#include "commands/cards/card_levels.h"
#include "engine/window/game_window.h"

namespace quarn {

void TowerCardPresenter::DrawTower(TowerCardView& view, const TowerEntity& tower,
                                   bool owned) const {
  view.SetTower(QString::fromStdString(tower.Id), QString::fromStdString(tower.IconAddress), owned);
  // A quality missing from the table leaves the view's earlier frame in place.
  if (const auto frame = _frames.find(tower.Quality); frame != _frames.end())
    view.SetFrame(QString::fromStdString(frame->second));
  if (!_onClick) return;
  // Game data lives as long as the game, so the card may keep its record.
  view.SetOnClick([this, &tower] { _onClick(tower); });
  // A reused view gets a new action above but keeps its wiring, since the button calls Click,
  // which runs the latest action.
  if (view.Wired) return;
  if (auto* button = qobject_cast<ButtonView*>(FindItem(view, "select"))) {
    _clicks.Set(*button, [card = QPointer<TowerCardView>(&view)] {
      if (card) card->Click();
    });
    view.Wired = true;
  }
}

void TowerCardPresenter::Draw(TowerCardView& view, const TowerModel& card) const {
  if (!card.Entity) return;
  DrawTower(view, *card.Entity, true);
  Update(view, card);
}

void TowerCardPresenter::Update(TowerCardView& view, const TowerModel& card) const {
  view.SetExp(card.Exp, GetExpForNextLevel(_settings, card));
  view.SetLevel(QStringLiteral("Level %1").arg(GetLevelWithoutMinOffset(_settings, &card)));
}

void TowerCardPresenter::Draw(TowerCardView& view, const TowerEntity& tower) const {
  DrawTower(view, tower, false);
  view.SetLevel(QStringLiteral("Level 0"));
  // A maximum of 0 also keeps the upgrade arrow off.
  view.SetExp(0, 0);
}

}  // namespace quarn
