#pragma once

#include "meta/tutorials/battle_tutorial_steps.h"
#include "meta/tutorials/tutorial_overlay.h"
#include "ui/menus/first_run/first_run_flows.h"

namespace quarn {

/// Shows the tutorial's closing popup when the overlay asks for it: the common one-button dialog,
/// which only its button closes and which waits its turn behind a dialog that is up. The button
/// finishes the tutorial battle.
class TutorialPopupPresenter : Pinned {
 public:
  TutorialPopupPresenter(const TutorialOverlay& overlay, CommonPopupSystem& popups,
                         FinishStepTutorialSystem& finish)
      : _overlay(overlay), _popups(popups), _finish(finish) {}

  void Start();

 private:
  void Draw();

  const TutorialOverlay& _overlay;
  CommonPopupSystem& _popups;
  FinishStepTutorialSystem& _finish;
  bool _asked = false;  // the dialog of the popup asked for is up or waits, while it is asked for
  Subscription _changed;
};

}  // namespace quarn
