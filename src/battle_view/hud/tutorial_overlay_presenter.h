#pragma once

#include "battle/towers/tower_systems.h"
#include "battle_view/actors/map_position_service.h"
#include "battle_view/hud/hud_screen.h"
#include "core/localization/localization_manager.h"
#include "meta/tutorials/tutorial_overlay.h"

namespace quarn {

/// Draws what the tutorial's steps ask of the overlay over the battle: the message line, the hand
/// pointing at the anchor of a step, and the hand dragging a single tower onto one it can be
/// stacked with. It decides nothing about when.
class TutorialOverlayPresenter : Pinned {
 public:
  TutorialOverlayPresenter(HudScreen& hud, const TutorialOverlay& overlay,
                           const LocalizationManager& texts, const MatchContextProvider& match,
                           const StackTowersService& stacks, const MapPositionService& positions)
      : _hud(hud),
        _overlay(overlay),
        _texts(texts),
        _match(match),
        _stacks(stacks),
        _positions(positions) {}

  void Start();

  void ShowMessage(const std::string& messageKey);
  /// The hand taps the anchor of `step`; with no such anchor a hand already shown stays put.
  void ShowPointer(BattleTutorialStep step);
  void HidePointer();
  /// From the first single tower to the first other it stacks with; with none, nothing changes.
  void ShowTowerStackHelp();

 private:
  void Draw();

  HudScreen& _hud;
  const TutorialOverlay& _overlay;
  const LocalizationManager& _texts;
  const MatchContextProvider& _match;
  const StackTowersService& _stacks;
  const MapPositionService& _positions;
  BattleTutorialStep _pointer = BattleTutorialStep::None;
  bool _stackHelp = false;
  Subscription _changed;
  Subscription _made;
};

}  // namespace quarn
