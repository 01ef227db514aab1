/*
 * Drives both tutorial chains through one step stream: a finished step reports to the analytics
 * and puts its number plus one on the stream, where the step with that number starts itself. The
 * entry points check their gate first, and completed finish commands bring the stream back to
 * None.
 */
#include "meta/tutorials/tutorial_framework.h"

#include "commands/match/tutorial_records.h"
#include "commands/profile/profile_records.h"

namespace quarn {

void TutorialSystem::StartBattleTutorial() {
  if (!_gates.IsBattleTutorialMushShow()) return;
  _analytics.StartBattleTutorial();
  _steps.OnNext(BattleTutorialStep::StartTutorialBattle);
}

void TutorialSystem::StartMenuTutorial() {
  if (!_gates.MenuTutorialMustShow()) return;
  _analytics.StartMenuTutorial();
  _steps.OnNext(BattleTutorialStep::StartMenuTutorial);
}

void TutorialSystem::OnStepDone(BattleTutorialStep step) {
  _analytics.CompleteStep(static_cast<int>(step));
  // Step 2 announces 3. The closing steps 5 and 22 end through their finish commands instead, so
  // no 6 or 23 is announced.
  _steps.OnNext(static_cast<BattleTutorialStep>(static_cast<int>(step) + 1));
}

void TutorialSystem::HandleRpcCommandCompleted(const RpcCommandData& record) {
  if (record.Is<FinishBattleTutorialCommandData>()) {
    _steps.OnNext(BattleTutorialStep::None);
    _analytics.FinishBattleTutorial();
    _menus.Open(MenuType::Main);
  } else if (record.Is<FinishMenuTutorialCommandData>()) {
    _analytics.FinishMenuTutorial();
    _steps.OnNext(BattleTutorialStep::None);
  } else if (record.Is<ChangePlayerNicknameCommandData>()) {
    StartMenuTutorial();
  }
}

void TutorialStepBase::Subscribe() {
  const bool open =
      IsMenuStep() ? _gates.MenuTutorialMustShow() : _gates.IsBattleTutorialMushShow();
  if (!open) return;
  _stepSubscription = _tutorial.Steps().Subscribe([this](BattleTutorialStep step) {
    if (step != _step || _isRunning) return;
    // Raised before the start, since a step may call DoneTutorial from inside StartTutorial, which
    // lowers it again.
    _isRunning = true;
    StartTutorial();
  });
}

void TutorialStepBase::DoneTutorial() {
  _stepSubscription.Dispose();  // at most once an app run
  _isRunning = false;
  _tutorial.OnStepDone(_step);
}

void TutorialStepBase::RunWithDelay(std::function<void()> action, std::int64_t delayMs) {
  _delays.push_back(_timers.After(delayMs, std::move(action)));
}

}  // namespace quarn
