/*
 * Gathers save requests into a single write of the game context on the next frame. They come from
 * direct callers or from the two subscribed streams, whose items pass through an AsksForSave
 * overload. `_isPending` ties RequestSave to Flush: the first Flush writes, and a later one finds
 * nothing to do.
 */
#include "battle/state/save_system.h"

#include <utility>

namespace quarn {
namespace {

bool AsksForSave(SyncFlag flag) {
  return !SharesBit(flag, SyncFlag::BattleAll);
}

/// These change the profile, though their flags don't say so.
bool AsksForSave(const RpcCommandData& record) {
  return record.Is<StartBattleCommandData>() || record.Is<FinishBattleTutorialCommandData>() ||
         record.Is<FinishMenuTutorialCommandData>() || record.Is<ClearReceivedLootCommandData>() ||
         record.Is<CoopTicketResetTimeCommandData>();
}

}  // namespace

SaveSystem::SaveSystem(IGameSaveStore* store, const GameContext& game, Scheduler& scheduler,
                       const SyncStream& syncs, const ReceiveCommandStream& completed)
    : _store(store), _game(game), _scheduler(scheduler) {
  const auto saveIfAsked = [this](const auto& change) {
    if (AsksForSave(change)) RequestSave();
  };
  _syncs = syncs.Subscribe(saveIfAsked);
  _completed = completed.Subscribe(saveIfAsked);
}

void SaveSystem::RequestSave() {
  // The store is checked first, so without one nothing is marked pending and Flush never reaches
  // the null pointer.
  if (!_store || std::exchange(_isPending, true)) return;
  _nextFrame = _scheduler.NextFrame([this] { Flush(); });
}

void SaveSystem::Flush() {
  if (std::exchange(_isPending, false)) _store->SaveGameContext(_game);
}

}  // namespace quarn
