#pragma once

#include "battle/state/game_state_observer_system.h"
#include "battle/state/open_menu_system.h"
#include "core/loop/task_tracker_system.h"
#include "data/match/match_context.h"
#include "meta/tutorials/tutorial_framework.h"

namespace quarn {

/// Leaves the splash once the game has loaded: for the main menu when the master connection is up,
/// for a battle when one is connected, or not at all for a new player, whose battle tutorial the
/// client starts as loading ends. Afterwards it opens the menus that the game state asks for, and
/// leaves a splash that a closing match opens while the master connection is up.
class SplashMenuSystem : Pinned {
 public:
  /// `hasRooms`: whether the client has a room service at all; without one no master connection
  /// ever comes, and the main menu opens as soon as loading ends.
  SplashMenuSystem(const MatchContextProvider& match, OpenMenuSystem& menus,
                   const TaskTrackerSystem& tasks, const TutorialService& tutorials,
                   const ReactiveProperty<GameState>& gameState, bool hasRooms)
      : _match(match),
        _menus(menus),
        _tasks(tasks),
        _tutorials(tutorials),
        _gameState(gameState),
        _needFirstMenuOpened(!hasRooms) {}

  void Start();

  bool IsLoaded() const { return _loadTaskCompleted; }

 private:
  void TaskFinished();
  void OnGameStateChanged(GameState state);
  void OnSplashOpened();

  const MatchContextProvider& _match;
  OpenMenuSystem& _menus;
  const TaskTrackerSystem& _tasks;
  const TutorialService& _tutorials;
  const ReactiveProperty<GameState>& _gameState;
  bool _needFirstMenuOpened;        // the master connection came up before loading ended
  bool _loadTaskCompleted = false;  // never cleared
  Subscription _loaded;
  Subscription _states;
  Subscription _splashes;
};

}  // namespace quarn
