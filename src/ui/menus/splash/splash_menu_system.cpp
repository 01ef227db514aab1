#include "ui/menus/splash/splash_menu_system.h"

namespace quarn {

void SplashMenuSystem::Start() {
  _loaded = _tasks.TaskFinished().Subscribe([this](std::string_view task) {
    if (task == GameLoadedTask) TaskFinished();
  });
  _states = _gameState.Subscribe([this](GameState state) { OnGameStateChanged(state); });
  _splashes = _menus.Opened().Subscribe([this](MenuType menu) {
    if (menu == MenuType::Splash) OnSplashOpened();
  });
}

void SplashMenuSystem::OnSplashOpened() {
  // A search or a battle that closes once the master connection is back up leaves no change of
  // the game state to follow, and the splash would stay for good.
  const MatchContext& match = _match.GetContext();
  if (!_loadTaskCompleted || _gameState.Value() != GameState::ConnectedToMaster) return;
  if (!match.Is(BattleStatus::None) && !match.Is(BattleStatus::Closed)) return;
  _menus.Open(MenuType::Main);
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
