#pragma once

#include <QPointer>

#include "meta/tutorials/tutorial_overlay.h"
#include "ui/menus/start_battle/battle_page_presenter.h"

namespace quarn {

/// The menu tutorial's hand on the battle tab: it taps the anchor of the step that the tutorial
/// points at (the duel button) whenever the tab's page is made or the tutorial's pointer changes,
/// and goes when the tutorial takes the pointer away. It decides nothing about when.
class MenuTutorialPointerPresenter : Pinned {
 public:
  MenuTutorialPointerPresenter(const TutorialOverlay& overlay, const BattlePagePresenter& page)
      : _overlay(overlay), _page(page) {}

  /// After the battle page's presenter has started: it makes the page that this one points on.
  void Start(const MainMenuPresenter& mainMenu);

 private:
  void Draw();

  const TutorialOverlay& _overlay;
  const BattlePagePresenter& _page;
  QPointer<QQuickItem> _drawnOn;  // the page the hand was last drawn on
  BattleTutorialStep _drawn = BattleTutorialStep::None;
  Subscription _changed;
  Subscription _opening;
};

}  // namespace quarn
