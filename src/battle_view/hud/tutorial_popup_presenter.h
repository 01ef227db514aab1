#pragma once

#include "core/localization/localization_manager.h"
#include "meta/tutorials/battle_tutorial_steps.h"
#include "meta/tutorials/tutorial_overlay.h"
#include "ui/dialogs/popup_system.h"

namespace quarn {

/// Shows the tutorial's closing popup when the overlay asks for it, as a dialog only its button
/// closes; the button finishes the tutorial battle.
class TutorialPopupPresenter : Pinned {
 public:
  TutorialPopupPresenter(const TutorialOverlay& overlay, const LocalizationManager& texts,
                         PopupSystem& popups, FinishStepTutorialSystem& finish)
      : _overlay(overlay), _texts(texts), _popups(popups), _finish(finish) {}

  void Start();

 private:
  void Draw();

  const TutorialOverlay& _overlay;
  const LocalizationManager& _texts;
  PopupSystem& _popups;
  FinishStepTutorialSystem& _finish;
  PopupConfigPtr _shown;  // the dialog of the popup asked for, while it is asked for
  Subscription _changed;
};

}  // namespace quarn
