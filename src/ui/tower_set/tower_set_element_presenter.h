#pragma once

#include "data/entities/presentation_settings.h"
#include "data/towers/tower_cards.h"
#include "ui/tower_set/tower_element_view.h"

namespace quarn {

/// Draws towers into deck tiles, with the quality frames of one table. Every place that shows a
/// deck has its own table; without one the tiles get icons and keep their frames.
class TowerSetElementPresenter {
 public:
  explicit TowerSetElementPresenter(const TowerFrameAsset::Frames* frames = nullptr)
      : _frames(frames) {}

  /// The tower's sprites; the tile then names it.
  void Draw(TowerElementView& element, const TowerEntity& tower) const;
  /// A card: its tower, and its level, which is written first.
  void Draw(TowerElementView& element, const TowerModel& card) const;
  /// A card that took the tile's place: the tile shows the change.
  void RedrawTower(TowerElementView& element, const TowerModel& card) const;

  /// The frame's address for the tower's quality; empty when the table has none.
  QString FrameOf(const TowerEntity& tower) const;

 private:
  const TowerFrameAsset::Frames* _frames;
};

/// "Level {0}" of a card, in the same words in every language.
QString CardLevelText(int level);

}  // namespace quarn
