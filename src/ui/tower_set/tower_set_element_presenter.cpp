/*
 * Copies a tower's or card's data into a tile. Draw goes through SetTowerSprites and RedrawTower
 * through UpdateTowerSprites, so the tile's class decides whether the change is animated.
 */
#include "ui/tower_set/tower_set_element_presenter.h"

namespace quarn {

QString CardLevelText(int level) {
  return QStringLiteral("Level %1").arg(level);
}

QString TowerSetElementPresenter::FrameOf(const TowerEntity& tower) const {
  if (!_frames) return {};
  const auto found = _frames->find(tower.Quality);
  // An empty address, for a missing table or quality, makes the tile keep the frame it has.
  return found == _frames->end() ? QString() : QString::fromStdString(found->second);
}

void TowerSetElementPresenter::Draw(TowerElementView& element, const TowerEntity& tower) const {
  element.SetTowerId(QString::fromStdString(tower.Id));
  element.SetTowerSprites(QString::fromStdString(tower.IconAddress), FrameOf(tower));
}

void TowerSetElementPresenter::Draw(TowerElementView& element, const TowerModel& card) const {
  element.SetLevel(CardLevelText(card.Level));
  // A card without an entity changes only the level; the tile keeps its earlier tower.
  if (card.Entity) Draw(element, *card.Entity);
}

void TowerSetElementPresenter::RedrawTower(TowerElementView& element,
                                           const TowerModel& card) const {
  if (card.Entity) {
    element.SetTowerId(QString::fromStdString(card.Entity->Id));
    element.UpdateTowerSprites(QString::fromStdString(card.Entity->IconAddress),
                               FrameOf(*card.Entity));
  }
  element.SetLevel(CardLevelText(card.Level));
}

}  // namespace quarn
