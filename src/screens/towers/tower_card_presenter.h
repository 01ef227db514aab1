#pragma once

#include <functional>

#include "data/entities/global_settings.h"
#include "data/towers/tower_cards.h"
#include "screens/towers/tower_card_view.h"
#include "ui/widgets/button_click_system.h"

namespace quarn {

/// Draws tower cards from the player's card or, for a tower not owned, from the tower alone.
/// The frame comes from one quality table; a card with an `OnClick` opens what it is given.
class TowerCardPresenter {
 public:
  using OnClick = std::function<void(const TowerEntity& tower)>;

  TowerCardPresenter(const TowerSettingsEntity& settings, const TowerFrameAsset::Frames& frames,
                     ButtonClickSystem& clicks, OnClick onClick = {})
      : _settings(settings), _frames(frames), _clicks(clicks), _onClick(std::move(onClick)) {}

  void Draw(TowerCardView& view, const TowerModel& card) const;
  /// The copies, the arrow and the level line only.
  void Update(TowerCardView& view, const TowerModel& card) const;
  /// "Level 0" and an empty bar: the tower as no card of it.
  void Draw(TowerCardView& view, const TowerEntity& tower) const;

 private:
  void DrawTower(TowerCardView& view, const TowerEntity& tower, bool owned) const;

  const TowerSettingsEntity& _settings;
  const TowerFrameAsset::Frames& _frames;
  ButtonClickSystem& _clicks;
  OnClick _onClick;
};

}  // namespace quarn
