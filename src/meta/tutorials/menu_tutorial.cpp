/*
 * Keeps a pointer on screen in the menu step until a battle status or another opened menu ends it.
 * Both triggers hold a single callback and drop it before calling, so each start gives at most one
 * call. Whichever comes first goes through Complete, which releases both before the next step is
 * announced.
 */
#include "meta/tutorials/menu_tutorial.h"

#include "commands/match/tutorial_records.h"

namespace quarn {

void StartBattleTriggerSystem::StartListenTrigger(std::function<void()> callback) {
  _callback = std::move(callback);
  _status = _match.GetContext().Status.Subscribe([this](BattleStatus status) {
    if (!_callback || status == BattleStatus::None || status == BattleStatus::Closed ||
        status == BattleStatus::Pause)
      return;
    // Moved into a local because Release empties the member before the call.
    auto fire = std::move(_callback);
    Release();
    fire();
  });
  if (!_callback) _status.Dispose();  // it fired at once, before the handle existed
}

void StartBattleTriggerSystem::Release() {
  _callback = nullptr;
  _status.Dispose();
}

ChangeMenuTriggerSystem::ChangeMenuTriggerSystem(const OpenMenuSystem& menus)
    : _opened(menus.Opened().Subscribe([this](MenuType menu) { OnMenuOpened(menu); })) {}

void ChangeMenuTriggerSystem::OnMenuOpened(MenuType menu) {
  if (!_callback || menu == MenuType::None || menu == MenuType::Main) return;
  std::exchange(_callback, nullptr)();
}

void StartBattleTutorialSystem::StartBattle(BattleType battleType) {
  if (battleType == BattleType::ClassicPvp) {
    _analytics.LogFirstPvpTutorialClick();
  } else if (battleType == BattleType::ClassicCoop) {
    _analytics.LogFirstCoopTutorialClick();
  } else {
    // Other battle types neither log a click nor connect.
    return;
  }
  _offline.IsBattleWithFriend = false;
  _connect.ConnectToBattle(battleType);
}

void StartBattleStepTutorialSystem::StartTutorial() {
  _ports.Overlay.ShowPointer(Step());
  // Either trigger may fire at once, even before the other has started; Complete runs once.
  _ports.StartBattleTrigger.StartListenTrigger([this] { Complete(); });
  // If a battle status was already there, Complete has run, and arming the menu trigger now would
  // leave a callback waiting with no step to release it.
  if (IsRunning()) _ports.ChangeMenuTrigger.StartListenTrigger([this] { Complete(); });
}

void StartBattleStepTutorialSystem::Complete() {
  if (!IsRunning()) return;
  _ports.Overlay.HidePointer();
  _ports.StartBattleTrigger.Release();
  _ports.ChangeMenuTrigger.Release();
  DoneTutorial();
}

void FinishMenuStepTutorialSystem::StartTutorial() {
  _ports.Invoker.Invoke(FinishMenuTutorialCommandData{});
}

}  // namespace quarn
