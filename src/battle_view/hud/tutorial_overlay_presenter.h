#pragma once

#include "battle_view/hud/hud_screen.h"
#include "core/localization/localization_manager.h"
#include "meta/tutorials/tutorial_overlay.h"

namespace quarn {

/// Draws what the tutorial's steps ask of the overlay over the battle: the message line, and the
/// hand pointing at the anchor of a step. It decides nothing about when.
class TutorialOverlayPresenter : Pinned {
 public:
  TutorialOverlayPresenter(HudScreen& hud, const TutorialOverlay& overlay,
                           const LocalizationManager& texts)
      : _hud(hud), _overlay(overlay), _texts(texts) {}

  void Start();

  void ShowMessage(const std::string& messageKey);
  /// The hand taps the anchor of `step`; with no such anchor a hand already shown stays put.
  void ShowPointer(BattleTutorialStep step);
  void HidePointer();

 private:
  void Draw();

  HudScreen& _hud;
  const TutorialOverlay& _overlay;
  const LocalizationManager& _texts;
  BattleTutorialStep _pointer = BattleTutorialStep::None;
  Subscription _changed;
  Subscription _made;
};

}  // namespace quarn
