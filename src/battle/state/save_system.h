#pragma once

#include "commands/road/dispatch.h"
#include "core/loop/scheduler.h"
#include "data/saves/game_save_store.h"

namespace quarn {

/// Saves the player one frame after anything but a battle has changed, at most once a frame.
class SaveSystem : Pinned {
 public:
  /// Without a store the profile lives in memory only.
  SaveSystem(IGameSaveStore* store, const GameContext& game, Scheduler& scheduler,
             const SyncStream& syncs, const ReceiveCommandStream& completed);

  void RequestSave();

  /// Writes a pending save now: the game is being paused or closed.
  void Flush();

 private:
  IGameSaveStore* _store;
  const GameContext& _game;
  Scheduler& _scheduler;
  bool _isPending = false;
  Subscription _nextFrame;
  Subscription _syncs;
  Subscription _completed;
};

}  // namespace quarn
