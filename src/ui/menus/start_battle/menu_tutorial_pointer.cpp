#include "ui/menus/start_battle/menu_tutorial_pointer.h"

#include "ui/tutorial/finger_pointer_view.h"

namespace quarn {

void MenuTutorialPointerPresenter::Start(const MainMenuPresenter& mainMenu) {
  _changed = _overlay.Changed().Subscribe([this](TutorialOverlay*) { Draw(); });
  _opening = mainMenu.TabOpened().Subscribe([this](MenuType tab) {
    if (tab == MenuType::Main) Draw();
  });
}

void MenuTutorialPointerPresenter::Draw() {
  QQuickItem* page = _page.View();
  const BattleTutorialStep step = _overlay.Pointer();
  // The overlay changes with every line of the battle tutorial too: the hand keeps bobbing on.
  if (!page || (page == _drawnOn && step == _drawn)) return;
  FingerPointerView* hand = nullptr;
  WalkItems(*page, [&](QQuickItem& item) {
    if (!hand) hand = qobject_cast<FingerPointerView*>(&item);
  });
  if (!hand) return;
  _drawnOn = page;
  _drawn = step;
  if (step == BattleTutorialStep::None) {
    hand->Hide();
    return;
  }
  // A step with no anchor on the page leaves the hand as it was.
  if (FingerPointerTargetView* target = FindTarget(*page, step)) PointAt(*hand, *target);
}

}  // namespace quarn
