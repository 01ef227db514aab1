#include "ui/menus/splash/splash_menu_system.h"

namespace quarn {

void SplashMenuSystem::Start() {
  _loaded = _tasks.TaskFinished().Subscribe([this](std::string_view task) {
    if (task == GameLoadedTask) TaskFinished();
  });
  _states = _gameState.Subscribe([this](GameState state) { OnGameStateChanged(state); });
  _menusOpened = _menus.Opened().Subscribe([this](MenuType menu) {
    _opened = menu;
    // A frame later: the others hear of the splash first, and whatever opened it has finished.
    if (menu == MenuType::Splash) _nextFrame = _timers.NextFrame([this] { OnSplashOpened(); });
  });
}

void SplashMenuSystem::OnSplashOpened() {
  if (_opened != MenuType::Splash || !_loadTaskCompleted) return;
  // Only between battles: a battle being joined or waited for opens its own screen.
  const MatchContext& match = _match.GetContext();
  if (!match.Is(BattleStatus::None) && !match.Is(BattleStatus::Closed)) return;
  if (_gameState.Value() == GameState::ConnectedToMaster) _menus.Open(MenuType::Main);
}

void SplashMenuSystem::TaskFinished() {
  // Only the first finish leaves the splash: a later load (a task of the same name) must neither
  // open the menu over a battle nor start the tutorial again.
  if (_loadTaskCompleted) return;
  _loadTaskCompleted = true;
  if (_tutorials.IsBattleTutorialMushShow()) return;  // the tutorial opens its own battle
  if (!_needFirstMenuOpened) return;
  _needFirstMenuOpened = false;
  _menus.Open(MenuType::Main);
}

void SplashMenuSystem::OnGameStateChanged(GameState state) {
  if (_match.GetContext().Is(BattleStatus::Reconnect)) return;
  if (state == GameState::ConnectedToBattle) {
    _menus.Open(MenuType::Battle);
  } else if (state == GameState::ConnectedToMaster) {
    if (_loadTaskCompleted)
      _menus.Open(MenuType::Main);
    else
      _needFirstMenuOpened = true;
  }
}

}  // namespace quarn
